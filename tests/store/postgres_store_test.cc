// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "host_store_under_test.h"
#include "postgres_server.h"
#include "shared_contract.h"
#include "shared_log.h"
#include "store/host_store.h"
#include "store/store_address.h"
#include "store_process.h"
#include "store_testing.h"
#include "store_upgrade_contract.h"
#include "user_list_contract.h"

namespace vmod17 {
namespace {

using Array = TaggedValue::Array;

INSTANTIATE_TEST_SUITE_P(PostgresStore, HostContract, ::testing::Values([] {
                           return std::make_unique<HostStoreUnderTest>(kPostgres->NewDatabase());
                         }));

class ServerStoreForUsers : public StoreForUsers {
 public:
  StoreOptions Options() override { return TestOptions(address_); }

 private:
  std::string address_ = kPostgres->NewDatabase();
};

INSTANTIATE_TEST_SUITE_P(PostgresStore, UserListContract,
                         ::testing::Values([] { return std::make_unique<ServerStoreForUsers>(); }));

class ServerStoreForUpgrade : public StoreForUpgrade {
 public:
  std::string Address() override { return address_; }
  void Run(const QString& statement) override { kPostgres->Run(database_, statement); }

 private:
  std::string address_ = kPostgres->NewDatabase();
  QString database_ = kPostgres->LatestDatabase();
};

INSTANTIATE_TEST_SUITE_P(PostgresStore, StoreUpgradeContract, ::testing::Values([] {
                           return std::make_unique<ServerStoreForUpgrade>();
                         }));

class PostgresStore : public ::testing::Test {
 protected:
  StoreOptions Options() { return OptionsFor(address_); }
  StoreOptions OptionsFor(const std::string& address) {
    StoreOptions options = TestOptions(address, &notices_);
    options.busy_timeout_ms = 50;
    return options;
  }

  // Those of another machine.
  StoreOptions OptionsElsewhere() {
    StoreOptions options = Options();
    options.seat = "elsewhere";
    return options;
  }

  void Run(const QString& statement) { kPostgres->Run(database_, statement); }

  void EndAllOtherConnections() {
    Run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  }

  std::string address_ = kPostgres->NewDatabase();
  QString database_ = kPostgres->LatestDatabase();
  std::vector<Notice> notices_;
};

// A connection that holds something until it is dropped. The server would notice the end of a
// connection only some time later, so its transaction is ended first.
class OtherHand {
 public:
  OtherHand(const std::string& address, const QStringList& statements) {
    const QUrl url = ParseStoreAddress(address).server;
    database_ = QSqlDatabase::addDatabase("QPSQL", "other hand");
    database_.setHostName(url.query().section('=', 1));
    database_.setUserName(url.userName());
    database_.setDatabaseName(url.path().mid(1));
    database_.open();
    for (const QString& statement : statements) {
      if (!QSqlQuery(database_).exec(statement)) throw std::runtime_error("refused");
    }
  }
  ~OtherHand() {
    QSqlQuery(database_).exec("ROLLBACK");
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase("other hand");
  }

 private:
  QSqlDatabase database_;
};

TEST_F(PostgresStore, KeepsTheSettingsOfSeatsApartAndTheRecordsOfAUserTogether) {
  StoreOptions left = Options();
  left.seat = "left";
  HostStore at_left(std::move(left));
  StoreOptions right = Options();
  right.seat = "right";
  HostStore at_right(std::move(right));
  at_left.SetUser({"4711", "Berg", "Anna"});
  at_left.SetLanguage("English");
  EXPECT_EQ(at_right.User(), std::nullopt);
  EXPECT_EQ(at_right.Language(), "");
  StoreValue(at_left, "E1", Array{"Anna's"});
  EXPECT_EQ(ReadValue(at_right, "E1"), NothingStored());
  at_right.SetUser({"4711", "Berg", "Anna"});
  EXPECT_EQ(ReadValue(at_right, "E1"), TaggedValue(Array{"Anna's"}));
}

TEST_F(PostgresStore, LeavesAStoreOfANewerVersionUntouched) {
  {
    HostStore store(Options());
    StoreValue(store, "E1", Array{"future"});
  }
  Run("UPDATE melvado_meta SET value = '3'");
  {
    HostStore store(Options());
    EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"now"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"now"}));
    EXPECT_FALSE(LogLine(store, "line"));
  }
  EXPECT_EQ(Ids(notices_), std::vector<int>{9101});
  Run("UPDATE melvado_meta SET value = '2'");
  HostStore store(Options());
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"future"}));
  EXPECT_TRUE(store.Log(10).empty());
}

TEST_F(PostgresStore, ShowsAllSeatsTheSameUsersAndLetsEachChooseItsOwn) {
  StoreOptions left = Options();
  left.seat = "left";
  HostStore at_left(std::move(left));
  StoreOptions right = Options();
  right.seat = "right";
  HostStore at_right(std::move(right));
  at_left.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew);
  at_left.SetUser({"4711", "Berg", "Anna"});
  EXPECT_EQ(at_right.Users(), (std::vector<StoreUser>{{"4711", "Berg", "Anna"}}));
  EXPECT_EQ(at_right.User(), std::nullopt);
  EXPECT_FALSE(at_right.SaveUser({"4711", "Tal", "Ida"}, HostStore::UserIs::kNew));
  at_right.SaveUser({"4711", "Berg-Tal", "Anna"}, HostStore::UserIs::kKnown);
  StoreOptions again = Options();
  again.seat = "left";
  HostStore at_left_again(std::move(again));
  EXPECT_EQ(at_left_again.User(), (StoreUser{"4711", "Berg-Tal", "Anna"}));
}

TEST_F(PostgresStore, KeepsOnThisMachineWhatALockHoldsUpForTooLong) {
  HostStore store(Options());
  StoreValue(store, "E1", Array{"old"});
  {
    OtherHand hand(address_, {"BEGIN", "LOCK TABLE melvado_record IN ACCESS EXCLUSIVE MODE"});
    EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
    EXPECT_EQ(ReadValue(store, "X1"), std::nullopt);
    EXPECT_EQ(Ids(notices_), (std::vector<int>{9113, 9103}));
  }
  EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
  HostStore elsewhere(OptionsElsewhere());
  EXPECT_EQ(ReadValue(elsewhere, "E1"), TaggedValue(Array{"new"}));
}

TEST_F(PostgresStore, WaitsNoLongerForALockAfterALineOfTheLogHasFoundNone) {
  StoreOptions options = Options();
  options.busy_timeout_ms = 1000;
  HostStore store(std::move(options));
  StoreValue(store, "E1", Array{"old"});
  const OtherHand hand(address_, {"BEGIN", "LOCK TABLE melvado_record IN ACCESS EXCLUSIVE MODE"});
  EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  EXPECT_TRUE(LogLine(store, "line"));
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(ReadValue(store, "X1"), std::nullopt);
  EXPECT_LT(clock.elapsed(), 700);
}

TEST_F(PostgresStore, StoresAPairAsAWholeOnceNoneOfItIsLockedAnyMore) {
  HostStore store(Options());
  std::string before = "old";
  EXPECT_EQ(StorePair(store, Array{before}, Array{before}), 0);
  for (const char* key : {"E1", "A1"}) {
    const std::string text = std::string("without ") + key;
    {
      OtherHand hand(address_, {"BEGIN", QString("SELECT * FROM melvado_record WHERE record_key = "
                                                 "'%1' FOR UPDATE")
                                             .arg(key)});
      EXPECT_EQ(StorePair(store, Array{text}, Array{text}), 0) << key;
      ExpectPair(store, text, text);
      HostStore elsewhere(OptionsElsewhere());
      ExpectPair(elsewhere, before, before);
    }
    EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
    HostStore elsewhere(OptionsElsewhere());
    ExpectPair(elsewhere, text, text);
    before = text;
  }
}

TEST_F(PostgresStore, StoresAPairAlthoughItsConnectionIsCutBetweenTheTwo) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  store.Service()->Together([&] {
    StoreValue(store, "E1", Array{"new E"});
    EndAllOtherConnections();
    StoreValue(store, "A1", Array{"new A"});
  });
  HostStore next(Options());
  ExpectPair(next, "new E", "new A");
  EXPECT_TRUE(notices_.empty());
}

TEST_F(PostgresStore, KeepsAPairInMemoryAsAWholeUntilAllOfItIsTaken) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  kPostgres->Stop();
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
  ExpectPair(store, "new E", "new A");
  EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
  kPostgres->Start();
  HostStore other(OptionsElsewhere());
  {
    OtherHand hand(address_,
                   {"BEGIN", "SELECT * FROM melvado_record WHERE record_key = 'E1' FOR UPDATE"});
    EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
    ExpectPair(other, "old E", "old A");
  }
  EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
  ExpectPair(other, "new E", "new A");
}

TEST_F(PostgresStore, ComesBackWhenItsConnectionIsCut) {
  HostStore store(Options());
  StoreValue(store, "E1", Array{"one"});
  EndAllOtherConnections();
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"one"}));
  EndAllOtherConnections();
  EXPECT_TRUE(StoreValue(store, "E1", Array{"two"}));
  EndAllOtherConnections();
  EXPECT_TRUE(LogLine(store, "line"));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"two"}));
  EXPECT_TRUE(notices_.empty());
}

TEST_F(PostgresStore, KeepsInMemoryWhatAStoppedServerDoesNotTakeAndStoresItLater) {
  HostStore store(Options());
  StoreValue(store, "E1", Array{"old"});
  kPostgres->Stop();
  EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
  EXPECT_EQ(ReadValue(store, "A1"), std::nullopt);
  EXPECT_FALSE(LogLine(store, "line"));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
  kPostgres->Start();
  EXPECT_TRUE(StoreValue(store, "A1", Array{"training"}));
  HostStore next(Options());
  EXPECT_EQ(ReadValue(next, "E1"), TaggedValue(Array{"new"}));
  EXPECT_EQ(ReadValue(next, "A1"), TaggedValue(Array{"training"}));
}

TEST_F(PostgresStore, LosesNothingOnAFullDiskOfTheServerAndStoresWhenThereIsRoomAgain) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  Run("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
      "$$ BEGIN RAISE EXCEPTION 'no room' USING ERRCODE = 'disk_full'; END $$");
  Run("CREATE TRIGGER refusal BEFORE INSERT OR UPDATE ON melvado_record "
      "FOR EACH ROW WHEN (NEW.record_key = 'A1') EXECUTE FUNCTION refuse()");
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
  ExpectPair(store, "new E", "new A");
  EXPECT_EQ(Ids(notices_), std::vector<int>{9113});
  HostStore other(OptionsElsewhere());
  ExpectPair(other, "old E", "old A");
  Run("DROP TRIGGER refusal ON melvado_record");
  EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
  ExpectPair(other, "new E", "new A");
}

TEST_F(PostgresStore, HoldsAWholeValueWheneverTheProcessIsKilled) {
  int said = 0;
  for (int round = 0; round < 20; ++round) {
    StoreProcess process;
    process.Ask("open " + QString::fromStdString(address_) + " 5000");
    process.Say("loop E1 " + QString::number(said));
    for (int heard = round % 5; heard >= 0; --heard) said = process.Hear().toInt();
    const QStringList rest = process.Kill().split('\n', Qt::SkipEmptyParts);
    if (!rest.isEmpty()) said = rest.last().toInt();
    // The server may still be at the last statement of the one that is gone.
    EndAllOtherConnections();
    HostStore store(Options());
    const std::optional<TaggedValue> value = ReadValue(store, "E1");
    ASSERT_TRUE(value.has_value() && value->IsArray());
    ASSERT_EQ(value->Elements().size(), 2000u);
    const int stored = std::stoi((*value)[0].String());
    ASSERT_TRUE(stored == said || stored == said + 1) << stored << " after " << said;
    for (const TaggedValue& element : value->Elements()) ASSERT_EQ(element, (*value)[0]);
    said = stored;
  }
  EXPECT_TRUE(notices_.empty());
}

TEST_F(PostgresStore, WorksInMemoryWithoutAServerAndNamesNoPassword) {
  for (const char* address : {"postgresql://anna:secret@localhost:1/db?host=/nowhere",
                              "postgresql://anna:/#?secret@localhost:1/db2?host=/nowhere"}) {
    notices_.clear();
    HostStore store(OptionsFor(address));
    EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept"}));
    ASSERT_EQ(Ids(notices_), std::vector<int>{9108}) << address;
    for (const std::string& detail : notices_[0].details) {
      EXPECT_EQ(detail.find("secret"), std::string::npos) << detail;
    }
  }
}

TEST_F(PostgresStore, ReadsWithARoleThatMayNotWriteAndKeepsTheRestInMemory) {
  {
    HostStore store(Options());
    StoreValue(store, "E1", Array{"old"});
  }
  Run("CREATE ROLE guest LOGIN");
  Run("GRANT SELECT ON ALL TABLES IN SCHEMA public TO guest");
  HostStore store(OptionsFor(kPostgres->Address(database_, "guest")));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"old"}));
  EXPECT_FALSE(LogLine(store, "line"));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9104});
}

TEST_F(PostgresStore, PutsAsideARecordThatIsDamaged) {
  HostStore store(Options());
  StoreValue(store, "E1", Array{"E"});
  Run("UPDATE melvado_record SET value = 'mv1 00000000 e'");
  EXPECT_EQ(ReadValue(store, "E1"), std::nullopt);
  EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
  EXPECT_EQ(ReadValue(store, "E1.broken-20260309-080501"), std::nullopt);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9107});
}

TEST_F(PostgresStore, KeepsTheNewestLinesOfALogThatHasReachedItsSize) {
  StoreOptions options = Options();
  options.log_limit_bytes = 20'000;
  HostStore store(std::move(options));
  for (int i = 0; i < 500; ++i) LogLine(store, "line " + std::to_string(i));
  const std::vector<LogEntry> log = store.Log(500);
  EXPECT_LT(log.size(), 250u);
  ASSERT_GT(log.size(), 150u);
  EXPECT_EQ(log.back().text, "line 499");
}

TEST_F(PostgresStore, KeepsALogBelowItsSizeThatTwoProcessesFillAtOnce) {
  ExpectALogOfTwoProcessesThatStaysSmall(address_, 1000, 16'000);
}

TEST_F(PostgresStore, KeepsToTheContractInTwoProcessesAtOnce) {
  TwoProcessContract(address_).ExpectThatBothKeepToIt();
}

TEST_F(PostgresStore, TakesEverythingFromProcessesThatStartAndWriteAtOnce) {
  std::vector<std::unique_ptr<StoreProcess>> processes;
  for (int i = 0; i < 3; ++i) processes.push_back(std::make_unique<StoreProcess>());
  for (int i = 0; i < 3; ++i) {
    processes[i]->Say("open " + QString::fromStdString(address_) + " 30000");
    for (int n = 0; n < 20; ++n) {
      processes[i]->Say(QString("store K%1 text%2 10").arg(i).arg(n));
      processes[i]->Say(QString("store shared text%1 10").arg(n));
      processes[i]->Say("log line");
    }
    processes[i]->Say("notices");
  }
  for (const auto& process : processes) {
    EXPECT_EQ(process->Hear(), "open");
    for (int n = 0; n < 20; ++n) {
      EXPECT_EQ(process->Hear(), "stored");
      EXPECT_EQ(process->Hear(), "stored");
      EXPECT_EQ(process->Hear(), "kept");
    }
    EXPECT_EQ(process->Hear(), "");
  }
  HostStore store(Options());
  for (const char* key : {"K0", "K1", "K2"}) {
    EXPECT_EQ(ReadValue(store, key), TaggedValue(Array(10, TaggedValue("text19"))));
  }
  EXPECT_EQ(store.Log(100).size(), 60u);
}

}  // namespace
}  // namespace vmod17
