// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "postgres_server.h"
#include "server_proxy.h"
#include "store/host_store.h"
#include "store/seat.h"
#include "store/tagged_value_codec.h"
#include "store_process.h"
#include "store_testing.h"

namespace vmod17 {
namespace {

using Array = TaggedValue::Array;

constexpr int kPatienceMs = 700;
// What no call may take, on a machine that is busy with other things too. None of the attacks ends
// by itself.
constexpr int kTooLongMs = 8000;

// A server that is out of reach in one way or another: how long the program waits, what is kept,
// and that it comes to the server in the end.
class AwayServer : public ::testing::Test {
 protected:
  StoreOptions OptionsFor(const std::string& address) {
    StoreOptions options = TestOptions(address, &notices_);
    options.seat = "here";
    options.data_folder = (data_ / "melvado").toStdString();
    options.server_patience_ms = kPatienceMs;
    options.retry_ms = 20;
    return options;
  }
  StoreOptions Options() { return OptionsFor(address_); }

  // Those of another machine, on which the server is not out of reach.
  StoreOptions OptionsElsewhere() {
    StoreOptions options = TestOptions(address_);
    options.seat = "elsewhere";
    options.data_folder = (data_ / "elsewhere").toStdString();
    options.server_patience_ms = 30'000;
    return options;
  }

  // Stores over what the server has, and ends, while it is frozen: later it could bring that
  // itself.
  void LeaveInOutbox(const char* text);

  // What another machine finds on the server.
  std::optional<TaggedValue> Elsewhere(const std::string& key) {
    HostStore store(OptionsElsewhere());
    return ReadValue(store, key);
  }

  std::string Through(const ServerProxy& proxy) const {
    return "postgresql://melvado@127.0.0.1:" + std::to_string(proxy.port()) + "/" +
           database_.toStdString();
  }

  // Lets the timers of the store do their work.
  static bool ComesTrue(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
      if (clock.elapsed() > 30'000) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 10);
    }
    return true;
  }

  // The last call that a server gets which stands still: it may carry it out when it goes on.
  static void FallSilent(HostStore& store) { StoreValue(store, "X0", Array{"sent"}); }

  static qint64 TimeOf(const std::function<void()>& call) {
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
  }

  // How many connections to the database the server has.
  int Guests() const {
    QSqlDatabase owner = QSqlDatabase::addDatabase("QPSQL", "counter");
    owner.setHostName(QString::fromStdString(address_).section("host=", 1));
    owner.setUserName("melvado");
    owner.setDatabaseName("postgres");
    owner.open();
    int count = -1;
    {
      QSqlQuery query(owner);
      query.exec("SELECT count(*) FROM pg_stat_activity WHERE datname = '" + database_ + "'");
      if (query.next()) count = query.value(0).toInt();
    }
    owner = QSqlDatabase();
    QSqlDatabase::removeDatabase("counter");
    return count;
  }

  QStringList Files() const { return QDir(data_ / "melvado").entryList(QDir::Files); }

  ScratchFolder data_;
  std::string address_ = kPostgres->NewDatabase();
  QString database_ = kPostgres->LatestDatabase();
  std::vector<Notice> notices_;
};

/// A session with the server by hand.
class Hand {
 public:
  Hand(const std::string& address, const QString& database) {
    QSqlDatabase hand = QSqlDatabase::addDatabase("QPSQL", "hand");
    hand.setHostName(QString::fromStdString(address).section("host=", 1));
    hand.setUserName("melvado");
    hand.setDatabaseName(database);
    if (!hand.open()) throw std::runtime_error(hand.lastError().text().toStdString());
  }
  ~Hand() {
    // The server would notice the end of a session only some time later.
    QSqlQuery(QSqlDatabase::database("hand")).exec("ROLLBACK");
    QSqlDatabase::removeDatabase("hand");
  }
  void Run(const QString& statement) const {
    QSqlQuery query(QSqlDatabase::database("hand"));
    if (!query.exec(statement)) throw std::runtime_error(statement.toStdString());
  }
};

class Frozen {
 public:
  Frozen() { kPostgres->Freeze(); }
  ~Frozen() { kPostgres->Thaw(); }
};

void AwayServer::LeaveInOutbox(const char* text) {
  auto store = std::make_unique<HostStore>(Options());
  EXPECT_TRUE(StoreValue(*store, "E1", Array{"old"}));
  const Frozen frozen;
  EXPECT_TRUE(StoreValue(*store, "E1", Array{text}));
  store.reset();
}

/// Connections to the server that do nothing.
class Crowd {
 public:
  Crowd(const std::string& address, int size) : size_(size) {
    for (int i = 0; i < size; ++i) {
      QSqlDatabase one = QSqlDatabase::addDatabase("QPSQL", Name(i));
      one.setHostName(QString::fromStdString(address).section("host=", 1));
      one.setUserName("melvado");
      one.setDatabaseName("postgres");
      if (!one.open()) throw std::runtime_error(one.lastError().text().toStdString());
    }
  }
  ~Crowd() {
    for (int i = 0; i < size_; ++i) QSqlDatabase::removeDatabase(Name(i));
  }

 private:
  static QString Name(int i) { return "crowd " + QString::number(i); }
  int size_;
};

// ---- A server that stands still

TEST_F(AwayServer, KeepsNobodyWaitingWhileItIsStoppedAndGetsEverythingWhenItGoesOn) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  {
    const Frozen frozen;
    EXPECT_LT(TimeOf([&] { EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0); }),
              kTooLongMs);
    ExpectPair(store, "new E", "new A");
    // Nobody waits for it a second time.
    EXPECT_LT(TimeOf([&] {
                EXPECT_TRUE(StoreValue(store, "E1", Array{"newest E"}));
                EXPECT_EQ(ReadValue(store, "X1"), std::nullopt);
                LogLine(store, "line");
                store.SetLanguage("English");
                store.Users();
              }),
              kPatienceMs);
    ExpectPair(store, "newest E", "new A");
    EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
  }
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"newest E"}); }));
  EXPECT_EQ(Elsewhere("A1"), TaggedValue(Array{"new A"}));
  EXPECT_TRUE(ComesTrue([&] { return !store.Log(10).empty(); }));
  EXPECT_EQ(store.Log(10)[0].text, "line");
  HostStore next(Options());
  EXPECT_EQ(next.Language(), "English");
}

TEST_F(AwayServer, KeepsNobodyWaitingWhenItIsStoppedBeforeTheFirstContact) {
  const Frozen frozen;
  HostStore store(Options());
  EXPECT_LT(TimeOf([&] { EXPECT_EQ(store.Language(), ""); }), kTooLongMs);
  EXPECT_LT(TimeOf([&] {
              EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
              EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
              EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
            }),
            kPatienceMs);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
}

TEST_F(AwayServer, LosesNothingOfAProcessThatIsKilledWhileItWaits) {
  StoreProcess process;
  ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 50 60000"), "open");
  ASSERT_EQ(process.Ask("pair old 2 2"), "stored");
  {
    const Frozen frozen;
    process.Say("pair new 2 3");
    EXPECT_TRUE(process.IsSilentFor(500));
    process.Kill();
  }
  // The seat and the folder of the process, that is to say of this user of this machine.
  HostStore next(TestOptions(address_, &notices_));
  ExpectPair(next, "new", "new");
  EXPECT_TRUE(StoreValue(next, "X1", Array{"other"}));
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array(2, TaggedValue("new"))));
  EXPECT_EQ(Elsewhere("A1"), TaggedValue(Array(3, TaggedValue("new"))));
  EXPECT_TRUE(notices_.empty());
}

TEST_F(AwayServer, LetsAProcessEndThatHasLeftSomethingBehindWithIt) {
  StoreProcess process;
  ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 50 700"), "open");
  ASSERT_EQ(process.Ask("store E1 old 1"), "stored");
  const Frozen frozen;
  EXPECT_EQ(process.Ask("store E1 new 1"), "stored");
  EXPECT_LT(TimeOf([&] { process.End(); }), kTooLongMs);
  EXPECT_EQ(process.Status(), 0);
}

TEST_F(AwayServer, GetsAtTheNextStartWhatItDidNotTake) {
  auto store = std::make_unique<HostStore>(Options());
  store->SetUser({"4711", "Berg", "Anna"});
  {
    const Frozen frozen;
    EXPECT_EQ(StorePair(*store, Array{"new E"}, Array{"new A"}), 0);
    EXPECT_TRUE(store->SaveUser({"4712", "Tal", "Ida"}, HostStore::UserIs::kNew));
    store->SetLanguage("English");
    LogLine(*store, "line");
    store.reset();
  }
  EXPECT_EQ(Elsewhere("E1"), NothingStored());
  HostStore next(Options());
  ExpectPair(next, "new E", "new A");
  EXPECT_EQ(next.Users().size(), 1u);
  EXPECT_EQ(next.Language(), "English");
  HostStore elsewhere(OptionsElsewhere());
  elsewhere.SetUser({"4711", "Berg", "Anna"});
  EXPECT_TRUE(ComesTrue([&] { return ReadValue(elsewhere, "A1") == TaggedValue(Array{"new A"}); }));
  EXPECT_EQ(ReadValue(elsewhere, "E1"), TaggedValue(Array{"new E"}));
  EXPECT_TRUE(ComesTrue([&] { return elsewhere.Users().size() == 1; }));
  EXPECT_TRUE(ComesTrue([&] { return !elsewhere.Log(10).empty(); }));
  EXPECT_EQ(elsewhere.Log(10)[0].user, "4711");
  // Once: what another machine stores afterwards stays.
  EXPECT_TRUE(StoreValue(elsewhere, "E1", Array{"newer E"}));
  StoreValue(next, "X1", Array{"other"});
  HostStore(Options()).User();
  EXPECT_EQ(ReadValue(elsewhere, "E1"), TaggedValue(Array{"newer E"}));
}

TEST_F(AwayServer, KeepsTheNewerRecordOfAnotherMachineAndTheOneThatComesLateBesideIt) {
  auto store = std::make_unique<HostStore>(Options());
  EXPECT_EQ(StorePair(*store, Array{"old E"}, Array{"old A"}), 0);
  {
    const Frozen frozen;
    EXPECT_EQ(StorePair(*store, Array{"late E"}, Array{"late A"}), 0);
    store.reset();
  }
  HostStore elsewhere(OptionsElsewhere());
  EXPECT_EQ(StorePair(elsewhere, Array{"newer E"}, Array{"newer A"}), 0);
  notices_.clear();
  HostStore next(Options());
  next.Language();
  EXPECT_TRUE(ComesTrue([&] { return !notices_.empty(); }));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9112});
  ExpectPair(next, "newer E", "newer A");
  EXPECT_EQ(ReadValue(next, "A1.kept-20260309-080501"), TaggedValue(Array{"late A"}));
}

TEST_F(AwayServer, PutsARecordAsideThatNobodyCouldSeeWhenALaterOneWasStored) {
  ASSERT_EQ(Elsewhere("E1"), NothingStored());
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(OptionsElsewhere()), "E1", Array{"unseen"}));
  {
    const Frozen frozen;
    HostStore store(Options());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"late"}));
  }
  HostStore next(Options());
  next.Language();
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"late"}); }));
  EXPECT_EQ(ReadValue(next, "E1.kept-20260309-080501"), TaggedValue(Array{"unseen"}));
}

TEST_F(AwayServer, KeepsWhatWaitsForItForTheOwnersEyesAndWithoutThePassword) {
  StoreOptions options = OptionsFor("postgresql://anna:geheim@localhost:1/db?host=/nowhere");
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(std::move(options)), "E1", Array{"kept"}));
  ASSERT_EQ(Files().size(), 1);
  QFile file(data_ / "melvado/" + Files()[0]);
  EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("geheim"));
}

TEST_F(AwayServer, IsToldOfWhenWhatWaitsForItCannotBeRead) {
  const StoreOptions options = OptionsFor("postgresql://anna@localhost:1/db?host=/nowhere");
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(options), "E1", Array{"kept"}));
  ASSERT_EQ(Files().size(), 1);
  QFile file(data_ / "melvado/" + Files()[0]);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray(5000, 'x'));
  file.close();
  notices_.clear();
  HostStore next(options);
  EXPECT_EQ(ReadValue(next, "E1"), NothingStored());
  EXPECT_EQ(Ids(notices_), (std::vector<int>{9117, 9108}));
}

TEST_F(AwayServer, IsToldOfInOtherWordsWhereNothingCanBeKept) {
  QFile file(data_ / "file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  StoreOptions options = OptionsFor("postgresql://anna@localhost:1/db?host=/nowhere");
  options.data_folder = (data_ / "file/melvado").toStdString();
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept"}));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9111});
}

TEST_F(AwayServer, KeepsNobodyWaitingWhenAnAttemptEndsWithoutAConnection) {
  ServerProxy proxy(kPostgres->Socket());
  proxy.SwallowAfter(0);
  // The least that the client library takes.
  StoreOptions options = OptionsFor(Through(proxy) + "?connect_timeout=2");
  options.server_patience_ms = 1500;
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
  qint64 longest = 0;
  EXPECT_TRUE(ComesTrue([&] {
    longest = std::max(longest, TimeOf([&] { QCoreApplication::processEvents(); }));
    return proxy.Connections() > 3;
  }));
  EXPECT_LT(longest, 1000);
  EXPECT_LT(TimeOf([&] {
              ReadValue(store, "A1");
              store.User();
            }),
            1000);
}

TEST_F(AwayServer, IsWaitedForOnceWhenItRefusesAfterSomeTime) {
  ServerProxy proxy(kPostgres->Socket());
  proxy.HangUpAfter(std::chrono::seconds(1));
  StoreOptions options = OptionsFor(Through(proxy));
  options.server_patience_ms = 4000;
  options.retry_ms = 5000;
  HostStore store(std::move(options));
  EXPECT_LT(TimeOf([&] {
              store.Language();
              store.User();
              store.MidiDevice();
              ReadValue(store, "E1");
            }),
            2500);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
}

// ---- What waits goes in its order, whole and once

TEST_F(AwayServer, GetsThePairThatWaitsAlthoughALaterOneMeetsALock) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  {
    const Frozen frozen;
    FallSilent(store);
    EXPECT_EQ(StorePair(store, Array{"late E"}, Array{"late A"}), 0);
  }
  {
    const Hand hand(address_, database_);
    hand.Run("BEGIN");
    hand.Run("SELECT * FROM melvado_record WHERE record_key = 'E1' FOR UPDATE");
    EXPECT_TRUE(StoreValue(store, "E1", Array{"newest E"}));
    ExpectPair(store, "newest E", "late A");
    EXPECT_EQ(Elsewhere("A1"), TaggedValue(Array{"old A"}));
  }
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"newest E"}); }));
  EXPECT_EQ(Elsewhere("A1"), TaggedValue(Array{"late A"}));
  EXPECT_EQ(Ids(notices_), (std::vector<int>{9108, 9113}));
}

TEST_F(AwayServer, GetsNothingOlderFromMemoryOverWhatWasKeptLater) {
  HostStore store(Options());
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  {
    const Frozen frozen;
    // Whatever hinders the file of what waits.
    QDir().mkpath(data_ / "melvado");
    const QString outbox = data_ / "melvado/" + Files().filter("outbox-")[0];
    QSqlDatabase hinderer = QSqlDatabase::addDatabase("QSQLITE", "hinderer");
    hinderer.setDatabaseName(outbox);
    ASSERT_TRUE(hinderer.open());
    QSqlQuery(hinderer).exec("BEGIN EXCLUSIVE");
    EXPECT_TRUE(StoreValue(store, "E1", Array{"in memory"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"in memory"}));
    QSqlQuery(hinderer).exec("ROLLBACK");
    hinderer = QSqlDatabase();
    QSqlDatabase::removeDatabase("hinderer");
    EXPECT_TRUE(StoreValue(store, "E1", Array{"kept later"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept later"}));
  }
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") != TaggedValue(Array{"old"}); }));
  EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"kept later"}));
}

TEST_F(AwayServer, GetsTheNewestAfterOneThatItHasRefused) {
  HostStore store(Options());
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  for (const char* errcode : {"lock_not_available", "raise_exception"}) {
    kPostgres->Run(
        database_,
        QString("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'not now' USING ERRCODE = '%1'; END $$")
            .arg(errcode));
    kPostgres->Run(database_,
                   "CREATE TRIGGER refusal BEFORE INSERT OR UPDATE ON melvado_record "
                   "FOR EACH ROW EXECUTE FUNCTION refuse()");
    try {
      StoreValue(store, "E1", Array{"refused"});
    } catch (const RunTimeError&) {
      EXPECT_EQ(errcode, std::string("lock_not_available"));
    }
    kPostgres->Run(database_, "DROP TRIGGER refusal ON melvado_record");
    {
      const Frozen frozen;
      StoreValue(store, "E1", Array{errcode});
    }
    EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{errcode}); }));
  }
  EXPECT_EQ(std::ranges::count(Ids(notices_), 9112), 0);
}

TEST_F(AwayServer, GetsARecordInItsPlaceWhereItHoldsNoneAnyMore) {
  HostStore store(Options());
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  {
    const Frozen frozen;
    EXPECT_TRUE(StoreValue(store, "E1", Array{"only copy"}));
  }
  kPostgres->Run(database_, "DELETE FROM melvado_record");
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"only copy"}); }));
  EXPECT_EQ(std::ranges::count(Ids(notices_), 9112), 0);
}

TEST_F(AwayServer, LosesNoRecordOfAnotherMachineToOneThatANextProcessHasBuiltOnWhatWaited) {
  LeaveInOutbox("first day");
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(OptionsElsewhere()), "E1", Array{"newer"}));
  {
    const Frozen frozen;
    HostStore store(Options());
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"first day"}));
    EXPECT_TRUE(StoreValue(store, "E1", Array{"third day"}));
  }
  notices_.clear();
  HostStore next(Options());
  next.Language();
  EXPECT_TRUE(ComesTrue([&] { return !notices_.empty(); }));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9112});
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"newer"}));
  EXPECT_EQ(Elsewhere("E1.kept-20260309-080501"), TaggedValue(Array{"third day"}));
}

TEST_F(AwayServer, LosesNoRecordOfAnotherMachineToALaterOneThatIsStoredAtOnce) {
  HostStore store(Options());
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  {
    const Frozen frozen;
    EXPECT_TRUE(StoreValue(store, "E1", Array{"late"}));
  }
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(OptionsElsewhere()), "E1", Array{"newer"}));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"here"}));
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1.kept-20260309-080501") != NothingStored(); }));
  EXPECT_EQ(std::ranges::count(Ids(notices_), 9112), 1);
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"newer"}));
  // Who goes on here all the same stores the latest, and the other one is kept.
  EXPECT_TRUE(StoreValue(store, "E1", Array{"latest"}));
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"latest"}));
  EXPECT_EQ(Elsewhere("E1.kept-20260309-080501"), TaggedValue(Array{"newer"}));
}

TEST_F(AwayServer, LosesNoRecordThatAnotherMachineStoresWhileALateOneArrives) {
  StoreProcess process;
  ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 60000 6000"), "open");
  ASSERT_EQ(process.Ask("store E1 old 1"), "stored");
  {
    const Frozen frozen;
    ASSERT_EQ(process.Ask("store X0 sent 1"), "stored");
    ASSERT_EQ(process.Ask("store E1 late 1"), "stored");
  }
  ASSERT_NE(Elsewhere("X1"), std::nullopt);
  {
    const Hand hand(address_, database_);
    hand.Run("BEGIN");
    hand.Run("UPDATE melvado_record SET value = decode('" +
             QByteArray::fromStdString(EncodeTaggedValue(Array{"newer"})).toHex() +
             "', 'hex') WHERE record_key = 'E1'");
    process.Say("store X1 other 1");
    EXPECT_TRUE(process.IsSilentFor(500));
    hand.Run("COMMIT");
    EXPECT_EQ(process.Hear(), "stored");
  }
  process.Ask("store X1 more 1");
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"newer"}));
  EXPECT_EQ(Elsewhere("E1.kept-20260309-080501"), TaggedValue(Array{"late"}));
}

TEST_F(AwayServer, GetsWhatAProcessAtWorkHasKeptFromThatOneAndFromTheNextWhenItIsGone) {
  StoreProcess process;
  ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 50 700"), "open");
  ASSERT_EQ(process.Ask("store E1 old 1"), "stored");
  {
    const Frozen frozen;
    ASSERT_EQ(process.Ask("store X0 sent 1"), "stored");
    ASSERT_EQ(process.Ask("store E1 late 1"), "stored");
  }
  StoreOptions options = TestOptions(address_, &notices_);
  options.retry_ms = 20;
  HostStore next(std::move(options));
  EXPECT_EQ(ReadValue(next, "E1"), TaggedValue(Array{"late"}));
  EXPECT_TRUE(StoreValue(next, "X1", Array{"other"}));
  EXPECT_EQ(Elsewhere("X1"), TaggedValue(Array{"other"}));
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"old"}));
  process.Kill();
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"late"}); }));
  EXPECT_TRUE(notices_.empty());
}

TEST_F(AwayServer, GetsWhatAnotherProcessHasLeftFromOneThatIsIdle) {
  HostStore idle(TestOptions(address_));
  idle.Language();
  {
    StoreProcess process;
    ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 50 700"), "open");
    ASSERT_EQ(process.Ask("store E1 old 1"), "stored");
    const Frozen frozen;
    ASSERT_EQ(process.Ask("store X0 sent 1"), "stored");
    ASSERT_EQ(process.Ask("store E1 late 1"), "stored");
    process.Kill();
  }
  idle.LookForTheRest();
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"late"}); }));
}

TEST_F(AwayServer, KeepsTheUserOfANumberThatAnotherOneWasGivenHereMeanwhile) {
  HostStore store(Options());
  store.Language();
  {
    const Frozen frozen;
    FallSilent(store);
    EXPECT_TRUE(store.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew));
    EXPECT_TRUE(store.SaveUser({"4711", "Berg", "Annas"}, HostStore::UserIs::kKnown));
    EXPECT_TRUE(store.SaveUser({"4712", "See", "Max"}, HostStore::UserIs::kNew));
    store.RemoveUser("4712");
  }
  HostStore elsewhere(OptionsElsewhere());
  EXPECT_TRUE(elsewhere.SaveUser({"4711", "Tal", "Ida"}, HostStore::UserIs::kNew));
  EXPECT_TRUE(elsewhere.SaveUser({"4712", "Au", "Eva"}, HostStore::UserIs::kNew));
  EXPECT_TRUE(ComesTrue([&] { return notices_.size() == 2; }));
  EXPECT_EQ(Ids(notices_), (std::vector<int>{9108, 9114}));
  EXPECT_EQ(notices_[1].details, (std::vector<std::string>{"Annas Berg", "4711", "Ida Tal"}));
  EXPECT_THAT(elsewhere.Users(), ::testing::UnorderedElementsAre(StoreUser{"4711", "Tal", "Ida"},
                                                                 StoreUser{"4712", "Au", "Eva"}));
}

TEST_F(AwayServer, GetsTheLastNamesOfAUserWhomItHasAddedWithoutAnAnswer) {
  HostStore store(Options());
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  {
    const Frozen frozen;
    EXPECT_TRUE(store.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew));
    EXPECT_TRUE(store.SaveUser({"4711", "Tal", "Anna"}, HostStore::UserIs::kKnown));
  }
  HostStore(OptionsElsewhere()).SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew);
  HostStore elsewhere(OptionsElsewhere());
  EXPECT_TRUE(ComesTrue([&] { return elsewhere.Users()[0].name == "Tal"; }));
  EXPECT_EQ(std::ranges::count(Ids(notices_), 9114), 0);
}

TEST_F(AwayServer, HasTheUserToldOfALateRecordByTheNextProcessWhereThisOneCanTellNobody) {
  LeaveInOutbox("late");
  EXPECT_TRUE(StoreValue(*std::make_unique<HostStore>(OptionsElsewhere()), "E1", Array{"newer"}));
  {
    StoreOptions silent = Options();
    silent.notify = {};
    HostStore store(std::move(silent));
    EXPECT_TRUE(StoreValue(store, "X1", Array{"other"}));
  }
  EXPECT_EQ(Elsewhere("E1.kept-20260309-080501"), TaggedValue(Array{"late"}));
  notices_.clear();
  HostStore next(Options());
  next.Language();
  EXPECT_TRUE(ComesTrue([&] { return !notices_.empty(); }));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9112});
}

// ---- A road that swallows everything

TEST_F(AwayServer, LosesNothingOnARoadThatSwallowsEverythingFromAnyByteOn) {
  Elsewhere("E1");
  for (const long bytes : {0L, 8L, 100L, 400L, 700L, 1000L, 1300L, 1600L, 2000L, 3000L}) {
    ServerProxy proxy(kPostgres->Socket());
    proxy.SwallowAfter(bytes);
    const std::string text = std::to_string(bytes);
    {
      HostStore store(OptionsFor(Through(proxy)));
      EXPECT_LT(TimeOf([&] {
                  EXPECT_EQ(StorePair(store, Array{text}, Array{text}), 0);
                  LogLine(store, "line");
                  // What the server has got already may be out of reach again.
                  const std::optional<TaggedValue> found = ReadValue(store, "E1");
                  EXPECT_TRUE(!found || *found == TaggedValue(Array{text}));
                }),
                kTooLongMs)
          << bytes;
    }
    proxy.SwallowAfter(-1);
    HostStore next(OptionsFor(Through(proxy)));
    next.Language();
    EXPECT_TRUE(ComesTrue([&] { return Elsewhere("A1") == TaggedValue(Array{text}); })) << bytes;
    EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{text})) << bytes;
  }
}

TEST_F(AwayServer, TakesNothingOfALongValueThatTheRoadHasSwallowedInTheMiddle) {
  ServerProxy proxy(kPostgres->Socket());
  HostStore store(OptionsFor(Through(proxy)));
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  proxy.SwallowAfter(200'000);
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A", std::string(1'000'000, 'x')}), 0);
  ExpectPair(store, "new E", "new A");
  EXPECT_EQ(Elsewhere("E1"), TaggedValue(Array{"old E"}));
  proxy.SwallowAfter(-1);
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E1") == TaggedValue(Array{"new E"}); }));
}

TEST_F(AwayServer, LosesNothingWhenItIsKilledWhileAProcessStores) {
  StoreProcess process;
  process.Ask("open " + QString::fromStdString(address_) + " 50 700");
  process.Say("loop E1 0");
  int said = 0;
  for (int i = 0; i < 5; ++i) said = process.Hear().toInt();
  kPostgres->Kill();
  for (int i = 0; i < 5; ++i) said = process.Hear().toInt();
  const QStringList rest = process.Kill().split('\n', Qt::SkipEmptyParts);
  if (!rest.isEmpty()) said = rest.last().toInt();
  kPostgres->Start();
  HostStore next(TestOptions(address_));
  const std::optional<TaggedValue> value = ReadValue(next, "E1");
  ASSERT_TRUE(value.has_value());
  EXPECT_GE(std::stoi((*value)[0].String()), said);
}

// ---- Far away

TEST_F(AwayServer, IsAskedNoMoreOftenThanNeededOnALongRoad) {
  {
    HostStore store(Options());
    store.SetLanguage("English");
    StoreValue(store, "E1", Array{"old"});
  }
  HostStore(Options()).SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew);
  ServerProxy proxy(kPostgres->Socket());
  StoreOptions options = OptionsFor(Through(proxy));
  options.server_patience_ms = 30'000;
  options.users_at_start = true;
  HostStore store(std::move(options));
  EXPECT_EQ(store.Users().size(), 1u);
  EXPECT_EQ(store.Language(), "English");
  // Whether it encrypts, who is there, and what has to be known of the store.
  EXPECT_LE(proxy.RoundTrips(), 3);
  const auto trips_of = [&](const std::function<void()>& call) {
    const int before = proxy.RoundTrips();
    call();
    return proxy.RoundTrips() - before;
  };
  EXPECT_EQ(trips_of([&] { ReadValue(store, "E1"); }), 1);
  EXPECT_EQ(trips_of([&] { StorePair(store, Array{"new E"}, Array{"new A"}); }), 1);
  EXPECT_EQ(trips_of([&] { LogLine(store, "line"); }), 1);
  EXPECT_EQ(trips_of([&] { store.SetUser({"4711", "Berg", "Anna"}); }), 1);
  EXPECT_EQ(trips_of([&] { EXPECT_EQ(store.Users().size(), 1u); }), 1);
}

TEST_F(AwayServer, IsNotWaitedForByAProcessThatAnotherOneHasTold) {
  ServerProxy proxy(kPostgres->Socket());
  proxy.SwallowAfter(0);
  StoreOptions options = OptionsFor(Through(proxy));
  {
    HostStore host(Options());
    host.SetUser({"4711", "Berg", "Anna"});
    options.session = host.Session();
  }
  HostStore module(std::move(options));
  EXPECT_LT(TimeOf([&] {
              EXPECT_EQ(module.User()->id, "4711");
              LogLine(module, "line");
            }),
            kPatienceMs);
  EXPECT_TRUE(notices_.empty());
  proxy.SwallowAfter(-1);
  StoreValue(module, "E1", Array{"Anna's"});
  EXPECT_TRUE(ComesTrue([&] { return !module.Log(10).empty(); }));
}

TEST_F(AwayServer, GetsAllThatWaitsOnALongRoadWithoutBeingTakenForSilent) {
  EXPECT_EQ(Elsewhere("E0"), NothingStored());
  ServerProxy proxy(kPostgres->Socket());
  const auto options = [&] {
    StoreOptions all = OptionsFor(Through(proxy));
    all.server_patience_ms = 4000;
    return all;
  };
  {
    // Nobody answers there yet.
    proxy.SwallowAfter(0);
    StoreOptions hasty = options();
    hasty.server_patience_ms = 100;
    HostStore store(std::move(hasty));
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(StorePair(store, Array{"E", i}, Array{"A", i}), 0);
      EXPECT_TRUE(StoreValue(store, "E" + std::to_string(i), Array{i}));
    }
  }
  proxy.SwallowAfter(-1);
  proxy.Delay(std::chrono::milliseconds(150));
  notices_.clear();
  EXPECT_LT(TimeOf([&] {
              HostStore store(options());
              store.Language();
            }),
            kTooLongMs);
  HostStore next(options());
  next.Language();
  EXPECT_TRUE(ComesTrue([&] { return Elsewhere("E11") == TaggedValue(Array{11}); }));
  EXPECT_EQ(Elsewhere("A1"), TaggedValue(Array{"A", 11}));
  EXPECT_EQ(Ids(notices_), std::vector<int>());
}

TEST_F(AwayServer, KeepsNobodyWaitingLongForWhatIsKeptAlready) {
  StoreOptions options = Options();
  options.server_patience_ms = 6000;
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"old"}));
  const Frozen frozen;
  EXPECT_LT(TimeOf([&] { EXPECT_TRUE(StoreValue(store, "E1", Array{"new"})); }), 5000);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
}

// ---- Too many guests

TEST_F(AwayServer, IsTriedAgainWhenItHadTooManyGuestsAndToldOfOnce) {
  kPostgres->Stop();
  kPostgres->Start({"max_connections=6"});
  {
    HostStore store(Options());
    {
      const Crowd crowd(address_, 6);
      EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
      EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
      store.SetUser({"4711", "Berg", "Anna"});
      EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
    }
    EXPECT_TRUE(ComesTrue([&] { return Elsewhere("A1") == TaggedValue(Array{"new A"}); }));
    EXPECT_EQ(Ids(notices_), std::vector<int>{9108});
  }
  kPostgres->Stop();
  kPostgres->Start();
}

TEST_F(AwayServer, HasNoGuestOfAStoreThatIsNotUsed) {
  StoreOptions options = Options();
  options.idle_ms = 50;
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"one"}));
  EXPECT_EQ(Guests(), 1);
  EXPECT_TRUE(ComesTrue([&] { return Guests() == 0; }));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"one"}));
  EXPECT_TRUE(notices_.empty());
}

TEST_F(AwayServer, HasNoGuestOfAStoreOnALongRoadThatHasLoggedALine) {
  ServerProxy proxy(kPostgres->Socket());
  proxy.Delay(std::chrono::milliseconds(100));
  StoreOptions options = OptionsFor(Through(proxy));
  options.server_patience_ms = 30'000;
  options.idle_ms = 1500;
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"one"}));
  LogLine(store, "line");
  EXPECT_EQ(Guests(), 1);
  EXPECT_TRUE(ComesTrue([&] { return Guests() == 0; }));
  EXPECT_EQ(HostStore(OptionsElsewhere()).Log(10).size(), 1u);
}

TEST_F(AwayServer, GetsAnErrorAtOnceAlsoOnALongRoad) {
  ServerProxy proxy(kPostgres->Socket());
  proxy.Delay(std::chrono::milliseconds(100));
  StoreOptions options = OptionsFor(Through(proxy));
  options.server_patience_ms = 30'000;
  HostStore store(std::move(options));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"one"}));
  HostStore elsewhere(OptionsElsewhere());
  LogLine(store, "line");
  TaggedValue result;
  store.Service()->Action("LOGERR", Array{"place", 9, "error", "source"}, result);
  // Its timers do not run here.
  QElapsedTimer clock;
  clock.start();
  while (elsewhere.Log(10).size() < 2 && clock.elapsed() < 20'000) {
  }
  EXPECT_EQ(elsewhere.Log(10).size(), 2u);
}

TEST_F(AwayServer, HasALineOnceThatWasStillUnderWayWhenTheProgramEnded) {
  ServerProxy proxy(kPostgres->Socket());
  {
    StoreOptions options = OptionsFor(Through(proxy));
    options.server_patience_ms = 6000;
    HostStore store(std::move(options));
    EXPECT_TRUE(StoreValue(store, "E1", Array{"one"}));
    proxy.Delay(std::chrono::milliseconds(400));
    LogLine(store, "line");
  }
  proxy.Delay(std::chrono::milliseconds(0));
  StoreOptions options = OptionsFor(Through(proxy));
  HostStore next(std::move(options));
  EXPECT_TRUE(StoreValue(next, "E1", Array{"two"}));
  EXPECT_EQ(next.Log(10).size(), 1u);
}

// ---- A log that somebody holds

TEST_F(AwayServer, KeepsTheLinesThatWaitForItUntilItHasThem) {
  {
    HostStore store(TestOptions(address_));
    EXPECT_TRUE(StoreValue(store, "E1", Array{"one"}));
    kPostgres->Stop();
    LogLine(store, "line");
  }
  kPostgres->Start();
  {
    const Crowd crowd(address_, 1);
    QSqlDatabase hand = QSqlDatabase::cloneDatabase("crowd 0", "hand");
    hand.setDatabaseName(database_);
    ASSERT_TRUE(hand.open());
    QSqlQuery(hand).exec("BEGIN");
    QSqlQuery(hand).exec("SELECT pg_advisory_xact_lock(1835363447)");
    StoreProcess process;
    ASSERT_EQ(process.Ask("open " + QString::fromStdString(address_) + " 50"), "open");
    EXPECT_EQ(process.Ask("store E1 two 1"), "stored");
    process.Kill();
    hand = QSqlDatabase();
    QSqlDatabase::removeDatabase("hand");
  }
  HostStore next(TestOptions(address_));
  EXPECT_TRUE(ComesTrue([&] {
    EXPECT_TRUE(StoreValue(next, "E1", Array{"three"}));
    return !next.Log(10).empty();
  }));
  EXPECT_EQ(next.Log(10).size(), 1u);
}

TEST_F(AwayServer, CostsNeitherTimeNorLinesWhenSomebodyHoldsTheLog) {
  StoreOptions options = Options();
  options.server_patience_ms = 4000;
  HostStore store(std::move(options));
  LogLine(store, "first");
  {
    const Crowd crowd(address_, 1);
    QSqlDatabase hand = QSqlDatabase::cloneDatabase("crowd 0", "hand");
    hand.setDatabaseName(database_);
    ASSERT_TRUE(hand.open());
    QSqlQuery(hand).exec("BEGIN");
    QSqlQuery(hand).exec("SELECT pg_advisory_xact_lock(1835363447)");
    EXPECT_LT(TimeOf([&] {
                for (const char* line : {"second", "third", "fourth"}) LogLine(store, line);
              }),
              2000);
    EXPECT_TRUE(StoreValue(store, "E1", Array{"stored"}));
    hand = QSqlDatabase();
    QSqlDatabase::removeDatabase("hand");
  }
  EXPECT_TRUE(ComesTrue([&] { return store.Log(10).size() == 4; }));
  std::vector<std::string> lines;
  for (const LogEntry& entry : store.Log(10)) lines.push_back(entry.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third", "fourth"}));
  EXPECT_TRUE(notices_.empty());
}

// ---- Whose settings

TEST_F(AwayServer, KnowsAUserOfThisMachineWhoHadASeatWithoutANameOfItsOwn) {
  StoreOptions options = Options();
  options.seat = SeatIn(QString::fromStdString(options.data_folder)).former;
  HostStore(std::move(options)).SetUser({"4711", "Berg", "Anna"});
  StoreOptions here = Options();
  here.seat = "";
  EXPECT_EQ(HostStore(here).User(), (StoreUser{"4711", "Berg", "Anna"}));
  // Once: from now on each chooses for himself.
  HostStore(here).SetUser({"1", "Tal", "Ida"});
  EXPECT_EQ(HostStore(here).User()->id, "1");
  StoreOptions twin = here;
  twin.data_folder = (data_ / "twin").toStdString();
  EXPECT_EQ(HostStore(twin).User()->id, "4711");
  HostStore(twin).SetUser({"2", "See", "Max"});
  EXPECT_EQ(HostStore(here).User()->id, "1");
}

}  // namespace
}  // namespace vmod17
