// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include "store/store_address.h"

#include <gtest/gtest.h>

namespace vmod17 {
namespace {

using Kind = StoreAddress::Kind;

TEST(StoreAddress, IsTheUsersOwnFileWhereNothingIsSaid) {
  const StoreAddress address = ParseStoreAddress("");
  EXPECT_EQ(address.kind, Kind::kFile);
  EXPECT_TRUE(address.is_default);
  EXPECT_EQ(address.path.toStdString(), UserDataFolder() + "/store.sqlite");
}

TEST(StoreAddress, IsAFileWhereItNamesAPath) {
  for (const char* path : {"/srv/store.sqlite", "store.sqlite", " a b.sqlite", "a:b@c", "x=1",
                           "/home/anna:b@c/store.sqlite", "./anna:b@c", "C:/anna@home/s.sqlite",
                           "postgres/store.sqlite", "anna@home/store.sqlite"}) {
    const StoreAddress address = ParseStoreAddress(path);
    EXPECT_EQ(address.kind, Kind::kFile) << path;
    EXPECT_EQ(address.Display(), path);
  }
}

TEST(StoreAddress, ReadsAllPartsOfAServer) {
  const StoreAddress address =
      ParseStoreAddress("postgresql://anna:geheim@school.example:5433/melvado?sslmode=require");
  ASSERT_EQ(address.kind, Kind::kServer);
  EXPECT_EQ(address.server.userName(), "anna");
  EXPECT_EQ(address.server.password(), "geheim");
  EXPECT_EQ(address.server.host(), "school.example");
  EXPECT_EQ(address.server.port(), 5433);
  EXPECT_EQ(address.server.path(), "/melvado");
  EXPECT_EQ(address.server.query(), "sslmode=require");
  EXPECT_EQ(address.Display(), "postgresql://anna@school.example:5433/melvado");
}

TEST(StoreAddress, TakesAUserWithoutAHostForOneOfThisMachine) {
  const StoreAddress address = ParseStoreAddress("postgres://anna@/melvado?host=/run/postgresql");
  ASSERT_EQ(address.kind, Kind::kServer);
  EXPECT_EQ(address.server.host(), "localhost");
  EXPECT_EQ(address.server.query(), "host=/run/postgresql");
}

TEST(StoreAddress, ReadsAServerInCapitalsAndWithBlanksAround) {
  for (const char* text : {"POSTGRESQL://anna:x@host/db", "  postgresql://anna:x@host/db \n",
                           "Postgres://anna:x@host/db"}) {
    const StoreAddress address = ParseStoreAddress(text);
    ASSERT_EQ(address.kind, Kind::kServer) << text;
    EXPECT_EQ(address.Display(), "postgresql://anna@host/db");
  }
}

TEST(StoreAddress, TakesEverythingUpToTheLastAtForUserAndPassword) {
  const struct {
    const char* written;
    const char* password;
  } cases[] = {{"a/b#c?d", "a/b#c?d"}, {"a@b", "a@b"},  {"p:q", "p:q"}, {"a%2Fb%40", "a/b@"},
               {"100%", "100%"},       {"%C3%A4", "ä"}, {"ä?", "ä?"},   {"", ""}};
  for (const auto& [written, password] : cases) {
    const StoreAddress address =
        ParseStoreAddress(std::string("postgresql://anna:") + written + "@host/db");
    ASSERT_EQ(address.kind, Kind::kServer) << written;
    EXPECT_EQ(address.server.password().toStdString(), password) << written;
    EXPECT_EQ(address.server.host(), "host") << written;
    EXPECT_EQ(address.Display(), "postgresql://anna@host/db") << written;
    EXPECT_EQ(address.Identity(), "postgresql://anna@host/db") << written;
  }
}

TEST(StoreAddress, RefusesWhatLooksLikeAServerAndCannotBeReadWhole) {
  for (const char* text : {"postgresql:/anna:geheim@host/db",
                           "postgresql:anna:geheim@host",
                           "postgresql ://h/geheim",
                           "postgesql://anna:geheim@host/db",
                           "mysql://anna:geheim@host/db",
                           "host=school.example password=geheim dbname=melvado",
                           "password = geheim",
                           "user=anna host=school",
                           "postgresql://anna:geheim@host:port/db",
                           "postgresql://anna:ge#heim",
                           "postgresql://anna:geheim@ho st/db",
                           "postgresql://anna:geheim@host/db#geheim",
                           "postgresql://host/geheim@x y",
                           "postgresql//anna:geheim@host/db",
                           "postgressql//anna:geheim@host/db",
                           "pgsql:anna:geheim@host",
                           "\"postgresql://anna:geheim@host/db\"",
                           "'postgresql://anna:geheim@host/db'",
                           "anna:geheim@host/db",
                           "//anna:ge/heim@host/db",
                           "\"password=geheim host=h\""}) {
    const StoreAddress address = ParseStoreAddress(text);
    EXPECT_EQ(address.kind, Kind::kUnreadable) << text;
    EXPECT_EQ(address.Display(), "") << text;
    EXPECT_EQ(address.Identity(), "") << text;
    EXPECT_TRUE(address.path.isEmpty()) << text;
  }
}

TEST(StoreAddress, OfAFileWhoseNameIsNotUtf8IsNeverAnotherFile) {
  for (const char* text : {"/home/Sch\xfcler/store.sqlite", "\xff", "/tmp/\xc3"}) {
    const StoreAddress address = ParseStoreAddress(text);
    EXPECT_EQ(address.kind, Kind::kNotUtf8) << text;
    EXPECT_NE(address.Display(), "");
  }
  EXPECT_EQ(ParseStoreAddress("/home/Schüler/store.sqlite").kind, Kind::kFile);
}

TEST(UserDataFolder, HasTheBytesOfTheHomeFolder) {
  const QByteArray data = qgetenv("XDG_DATA_HOME");
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", "/home/Sch\xfcler");
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(UserDataFolder(), "/home/Sch\xfcler/.local/share/melvado");
  EXPECT_EQ(ParseStoreAddress("").kind, Kind::kNotUtf8);
  qputenv("XDG_DATA_HOME", "/data/\xfc");
  EXPECT_EQ(UserDataFolder(), "/data/\xfc/melvado");
  qputenv("XDG_DATA_HOME", data);
  qputenv("HOME", home);
}

}  // namespace
}  // namespace vmod17
