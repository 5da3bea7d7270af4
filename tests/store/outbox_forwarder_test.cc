// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include "store/outbox_forwarder.h"

#include <gtest/gtest.h>

#include "store/outbox_entries.h"
#include "store_parts.h"

namespace vmod17 {
namespace {

const RecordKey kSettings{"", "vmod17", "E1"};
const RecordKey kState{"", "vmod17", "A1"};

/// A process of its own, with a server that nobody asks.
class Forwarder {
 public:
  explicit Forwarder(const QString& folder, const std::string& address = kServer,
                     const std::string& seat = "seat")
      : parts_(Options(folder, address)),
        forwarder_(parts_.options, parts_.address, seat, parts_.connection, parts_.trouble, [] {}) {
  }
  OutboxForwarder* operator->() { return &forwarder_; }
  StoreConnection& connection() { return parts_.connection; }

  static constexpr const char* kServer = "postgresql://room@127.0.0.1:1/melvado";

 private:
  static StoreOptions Options(const QString& folder, const std::string& address) {
    StoreOptions options = TestOptions(address);
    options.data_folder = folder.toStdString();
    return options;
  }

  StoreParts parts_;
  OutboxForwarder forwarder_;
};

class OutboxOfAServer : public ::testing::Test {
 protected:
  std::vector<std::string> SeenOf(Forwarder& forwarder) {
    std::vector<std::string> seen;
    for (const auto& [kind, content] : forwarder->Entries()) {
      seen.push_back(RecordIn(content).seen);
    }
    return seen;
  }

  ScratchFolder folder_;
};

TEST_F(OutboxOfAServer, IsNotThereForAFile) {
  Forwarder forwarder(folder_ / "", (folder_ / "store.sqlite").toStdString());
  EXPECT_FALSE(forwarder->IsThere() || forwarder->CanKeep() || forwarder->HoldsBack());
  EXPECT_EQ(forwarder->Post({SettingEntry("language", "English")}), std::nullopt);
  EXPECT_TRUE(forwarder->Entries().empty());
  EXPECT_TRUE(forwarder->Forward());
  EXPECT_EQ(folder_.Names(), QStringList());
}

TEST_F(OutboxOfAServer, GivesBackTheNewestRecordOfAKey) {
  Forwarder forwarder(folder_ / "");
  EXPECT_EQ(forwarder->Find(kSettings), std::nullopt);
  ASSERT_TRUE(forwarder->Post(Records{{kSettings, "old"}, {kState, "state"}}));
  ASSERT_TRUE(forwarder->Post(Records{{kSettings, "new"}}));
  EXPECT_EQ(forwarder->Find(kSettings), "new");
  EXPECT_EQ(forwarder->Find(kState), "state");
  Forwarder next(folder_ / "");
  EXPECT_EQ(next->Find(kSettings), "new");
}

TEST_F(OutboxOfAServer, IsAnotherOneForAnotherSeatServerOrRoleButNotForAnotherPassword) {
  Forwarder forwarder(folder_ / "");
  ASSERT_TRUE(forwarder->Post(Records{{kSettings, "mine"}}));
  EXPECT_FALSE(Forwarder(folder_ / "", Forwarder::kServer, "other")->HoldsBack());
  for (const char* other :
       {"postgresql://room@127.0.0.1:2/melvado", "postgresql://other@127.0.0.1:1/melvado",
        "postgresql://room@127.0.0.1:1/other", "postgresql://room@127.0.0.1:1/melvado?port=2"}) {
    EXPECT_FALSE(Forwarder(folder_ / "", other)->HoldsBack()) << other;
  }
  EXPECT_TRUE(Forwarder(folder_ / "", "postgresql://room:new@127.0.0.1:1/melvado")->HoldsBack());
}

TEST_F(OutboxOfAServer, HoldsBackAStoreButNoLineOfTheLogAndNoNotice) {
  Forwarder forwarder(folder_ / "");
  ASSERT_TRUE(forwarder->Post({LogLineEntry({})}));
  ASSERT_TRUE(forwarder->Post({NoticeEntry({1, "", {}})}));
  EXPECT_FALSE(forwarder->HoldsBack());
  const auto piece = forwarder->Post({UserGoneEntry("4711")});
  ASSERT_TRUE(piece);
  EXPECT_TRUE(forwarder->HoldsBack());
  forwarder->Remove(*piece);
  EXPECT_FALSE(forwarder->HoldsBack());
}

TEST_F(OutboxOfAServer, TellsOfEachRecordWhatWasSeenBeforeIt) {
  Forwarder forwarder(folder_ / "");
  ASSERT_TRUE(forwarder->Post(Records{{kSettings, "first"}}));
  EXPECT_EQ(SeenOf(forwarder), std::vector<std::string>{""});
  ASSERT_TRUE(forwarder->Post(Records{{kSettings, "second"}}));
  forwarder->SetSeen(kState, std::nullopt);
  ASSERT_TRUE(forwarder->Post(Records{{kState, "state"}}));
  forwarder->SetSeen(kState, "state");
  ASSERT_TRUE(forwarder->Post(Records{{kState, "next"}}));
  EXPECT_EQ(SeenOf(forwarder),
            (std::vector<std::string>{"", FingerprintOf("first"), FingerprintOf(std::nullopt),
                                      FingerprintOf("state")}));
  EXPECT_FALSE(forwarder->GoesPastAnother({{kState, "next"}}));
}

TEST_F(OutboxOfAServer, TakesNothingThatTheServerWouldNeverTake) {
  Forwarder forwarder(folder_ / "");
  forwarder.connection().TakeForReadOnly();
  EXPECT_EQ(forwarder->Post(Records{{kSettings, "E"}}), std::nullopt);
  EXPECT_FALSE(forwarder->HoldsBack());
}

TEST_F(OutboxOfAServer, CannotKeepWhatNoFolderTakes) {
  QFile file(folder_ / "file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  Forwarder forwarder(folder_ / "file/melvado");
  EXPECT_EQ(forwarder->Post(Records{{kSettings, "E"}}), std::nullopt);
  EXPECT_TRUE(forwarder->IsThere());
  EXPECT_FALSE(forwarder->CanKeep());
}

}  // namespace
}  // namespace vmod17
