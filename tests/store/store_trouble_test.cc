// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "store/host_store.h"
#include "store_process.h"
#include "store_testing.h"

namespace vmod17 {
namespace {

using Array = TaggedValue::Array;

// A store that cannot do its work: what is kept, what the user is told, and that the program goes
// on.
class TroubledStore : public ::testing::Test {
 protected:
  QString Path() const { return folder_ / "store.sqlite"; }

  StoreOptions Options() {
    StoreOptions options = TestOptions(Path().toStdString(), &notices_);
    options.busy_timeout_ms = 20;
    return options;
  }

  void MakeStoreWith(const TaggedValue& value) {
    HostStore store(Options());
    StoreValue(store, "E1", value);
  }

  QByteArray Content(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Overwrite(qint64 at, const QByteArray& bytes) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    file.write(bytes);
  }

  ScratchFolder folder_;
  std::vector<Notice> notices_;
};

// Another program's hand on the file.
class OtherHand {
 public:
  explicit OtherHand(const QString& path) {
    database_ = QSqlDatabase::addDatabase("QSQLITE", "other hand");
    database_.setDatabaseName(path);
    if (!database_.open()) throw std::runtime_error("the file cannot be opened");
  }
  ~OtherHand() {
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase("other hand");
  }
  void Run(const QString& statement) {
    QSqlQuery query(database_);
    if (!query.exec(statement)) throw std::runtime_error(query.lastError().text().toStdString());
  }

 private:
  QSqlDatabase database_;
};

int NumberRaisedByStore(HostStore& store, const std::string& key, const TaggedValue& value) {
  try {
    StoreValue(store, key, value);
  } catch (const RunTimeError& error) {
    return error.number();
  }
  return 0;
}

// ---- Newer

TEST_F(TroubledStore, LeavesAStoreOfANewerVersionUntouched) {
  MakeStoreWith(Array{"from the future"});
  {
    OtherHand hand(Path());
    hand.Run("UPDATE melvado_meta SET value = '3' WHERE name = 'schema_version'");
    hand.Run("ALTER TABLE melvado_record ADD COLUMN more TEXT");
  }
  const QByteArray before = Content(Path());
  {
    HostStore store(Options());
    EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"now"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"now"}));
    LogLine(store, "line");
    store.SetLanguage("English");
    EXPECT_EQ(store.Language(), "English");
    EXPECT_TRUE(store.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew));
    EXPECT_FALSE(store.SaveUser({"4711", "Tal", "Ida"}, HostStore::UserIs::kNew));
    EXPECT_EQ(store.Users(), (std::vector<StoreUser>{{"4711", "Berg", "Anna"}}));
    store.RemoveUser("4711");
    EXPECT_TRUE(store.Users().empty());
  }
  EXPECT_EQ(Content(Path()), before);
  EXPECT_EQ(folder_.Names(), QStringList{"store.sqlite"});
  EXPECT_EQ(Ids(notices_), std::vector<int>{9101});
  EXPECT_EQ(notices_[0].details, std::vector<std::string>{Path().toStdString()});
}

// ---- Locked

TEST_F(TroubledStore, MakesNoFileOfAnAddressThatIsMeantForAServer) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder_ / ""));
  for (const char* address : {"postgresql:/anna:geheim@host/db", "host=school password=geheim",
                              "postgesql://anna:geheim@host/db"}) {
    notices_.clear();
    HostStore store(TestOptions(address, &notices_));
    EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept"}));
    ASSERT_EQ(Ids(notices_), std::vector{9110});
    EXPECT_TRUE(notices_[0].details.empty());
    EXPECT_EQ(notices_[0].english.find("geheim"), std::string::npos);
  }
  EXPECT_EQ(folder_.Names(), QStringList());
  QDir::setCurrent(before);
}

TEST_F(TroubledStore, SaysThatAFolderWhoseNameIsNotUtf8CannotHoldIt) {
  const std::string folder = (folder_ / "Sch").toStdString() + "\xfcler";
  HostStore store(TestOptions(folder + "/store.sqlite", &notices_));
  EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept"}));
  EXPECT_EQ(Ids(notices_), std::vector{9635});
  EXPECT_EQ(folder_.Names(), QStringList());
}

TEST_F(TroubledStore, ReadsNoMoreOfARowThanAnybodyWouldEnter) {
  MakeStoreWith(Array{"old"});
  const std::string name(300'000, 'x');
  {
    HostStore store(Options());
    store.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew);
    store.SetUser({"4711", "Berg", "Anna"});
    EXPECT_TRUE(LogLine(store, "line"));
  }
  {
    OtherHand hand(Path());
    const QString text = QString::fromStdString(name);
    hand.Run("INSERT INTO melvado_user VALUES ('" + text + "', 'Tal', 'Ida')");
    hand.Run("UPDATE melvado_user SET name = '" + text + "' WHERE user_id = '4711'");
    hand.Run("UPDATE melvado_setting SET value = '" + text + "' WHERE name = 'user.name'");
    hand.Run("UPDATE melvado_log SET text = '" + text + "', source = '" + text + "'");
  }
  HostStore store(Options());
  ASSERT_EQ(store.Users().size(), 1u);
  EXPECT_EQ(store.Users()[0].id, "4711");
  EXPECT_EQ(store.Users()[0].name, std::string(10'000, 'x') + "…");
  EXPECT_EQ(store.User()->id, "4711");
  EXPECT_EQ(store.User()->name, "");
  EXPECT_LT(store.Session().size(), 1000u);
  const std::vector<LogEntry> log = store.Log(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, std::string(16 * 1024, 'x') + "…");
  EXPECT_LT(log[0].source.size(), 17u * 1024);
}

TEST_F(TroubledStore, RaisesWhenALockIsNotReleasedInTimeAndLosesNothing) {
  MakeStoreWith(Array{"old"});
  HostStore store(Options());
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"old"}));
  OtherHand hand(Path());
  hand.Run("BEGIN IMMEDIATE");
  EXPECT_EQ(NumberRaisedByStore(store, "E1", Array{"new"}), ErrorNumber::kStore);
  EXPECT_EQ(NumberRaisedByStore(store, "E1", Array{"new"}), ErrorNumber::kStore);
  EXPECT_FALSE(LogLine(store, "line"));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9103});
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"old"}));
  hand.Run("COMMIT");
  EXPECT_EQ(NumberRaisedByStore(store, "E1", Array{"new"}), 0);
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
  EXPECT_TRUE(LogLine(store, "line"));
}

TEST_F(TroubledStore, WaitsNoLongerForALockAfterALineOfTheLogHasMetItToo) {
  MakeStoreWith(Array{"old"});
  StoreOptions options = Options();
  options.busy_timeout_ms = 1000;
  OtherHand hand(Path());
  hand.Run("PRAGMA journal_mode = DELETE");
  hand.Run("BEGIN IMMEDIATE");
  // The change of the mode is refused, so a lock keeps readers out, too.
  HostStore store(std::move(options));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"old"}));
  hand.Run("COMMIT");
  hand.Run("BEGIN EXCLUSIVE");
  EXPECT_EQ(NumberRaisedByStore(store, "A1", Array{"new"}), ErrorNumber::kStore);
  EXPECT_FALSE(LogLine(store, "line"));
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(ReadValue(store, "E1"), std::nullopt);
  EXPECT_LT(clock.elapsed(), 700);
}

TEST_F(TroubledStore, WaitsAtItsEndForALockThatKeepsTheLastLinesOut) {
  {
    StoreProcess process;
    ASSERT_EQ(process.Ask("open " + Path() + " 20000"), "open");
    ASSERT_EQ(process.Ask("store E1 old 1"), "stored");
    {
      OtherHand hand(Path());
      hand.Run("BEGIN IMMEDIATE");
      EXPECT_EQ(process.Ask("log line"), "lost");
      process.Finish();
      EXPECT_TRUE(process.IsSilentFor(700));
      EXPECT_FALSE(process.HasEnded());
    }
    process.End();
  }
  ASSERT_EQ(HostStore(Options()).Log(10).size(), 1u);
}

TEST_F(TroubledStore, AnswersNothingWhileItIsLockedFromTheStartAndWorksAfterwards) {
  {
    HostStore store(Options());
    store.SetUser({"4711", "Berg", "Anna"});
    StoreValue(store, "E1", Array{"Anna's"});
  }
  HostStore store(Options());
  auto hand = std::make_unique<OtherHand>(Path());
  hand->Run("PRAGMA locking_mode = EXCLUSIVE");
  hand->Run("BEGIN EXCLUSIVE");
  EXPECT_EQ(ReadValue(store, "E1"), std::nullopt);
  EXPECT_EQ(NumberRaisedByStore(store, "E1", Array{"new"}), ErrorNumber::kStore);
  TaggedValue result = Array{"unbekannt"};
  EXPECT_FALSE(store.Service()->Action("LOGIN", "", result));
  EXPECT_EQ(result, TaggedValue(Array{"unbekannt"}));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9103});
  hand.reset();
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"Anna's"}));
  EXPECT_EQ(NumberRaisedByStore(store, "E1", Array{"new"}), 0);
}

TEST_F(TroubledStore, GivesUpALockForTheLogButNoneOfItsLines) {
  StoreOptions options = Options();
  options.busy_timeout_ms = 20'000;
  HostStore store(std::move(options));
  EXPECT_TRUE(LogLine(store, "first"));
  OtherHand hand(Path());
  hand.Run("BEGIN IMMEDIATE");
  QElapsedTimer clock;
  clock.start();
  for (const char* line : {"second", "third", "fourth"}) EXPECT_FALSE(LogLine(store, line));
  EXPECT_LT(clock.elapsed(), 5000);
  hand.Run("COMMIT");
  EXPECT_TRUE(LogLine(store, "fifth"));
  std::string lines;
  for (const LogEntry& entry : store.Log(10)) lines += entry.text + ' ';
  EXPECT_EQ(lines, "first second third fourth fifth ");
}

TEST_F(TroubledStore, WaitsForAnotherProcessToLetGo) {
  MakeStoreWith(Array{"old"});
  StoreProcess other;
  ASSERT_EQ(other.Ask("open " + Path() + " 30000"), "open");
  ASSERT_EQ(other.Ask("read E1"), "old 1");
  OtherHand hand(Path());
  hand.Run("BEGIN IMMEDIATE");
  other.Say("store E1 new 3");
  EXPECT_TRUE(other.IsSilentFor(300));
  hand.Run("COMMIT");
  EXPECT_EQ(other.Hear(), "stored");
  EXPECT_EQ(other.Ask("read E1"), "new 3");
  EXPECT_EQ(other.Ask("notices"), "");
}

TEST_F(TroubledStore, StoresNothingOfAPairWhileItIsLocked) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  OtherHand hand(Path());
  hand.Run("BEGIN IMMEDIATE");
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), ErrorNumber::kStore);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9103});
  ExpectPair(store, "old E", "old A");
  hand.Run("COMMIT");
  // Nor does any of it wait for the next time.
  EXPECT_EQ(NumberRaisedByStore(store, "X1", Array{"other"}), 0);
  ExpectPair(store, "old E", "old A");
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
  ExpectPair(store, "new E", "new A");
}

TEST_F(TroubledStore, StoresNothingOfAPairThatIsLockedFromTheStart) {
  {
    HostStore store(Options());
    EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  }
  HostStore store(Options());
  auto hand = std::make_unique<OtherHand>(Path());
  hand->Run("PRAGMA locking_mode = EXCLUSIVE");
  hand->Run("BEGIN EXCLUSIVE");
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), ErrorNumber::kStore);
  hand.reset();
  ExpectPair(store, "old E", "old A");
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
  ExpectPair(store, "new E", "new A");
}

TEST_F(TroubledStore, KeepsWhatWaitsInMemoryWhenAPairMeetsALock) {
  MakeStoreWith(Array{"old"});
  StoreProcess process;
  process.Ask("open " + Path() + " 20");
  ASSERT_EQ(process.Ask("read E1"), "old 1");
  ASSERT_EQ(process.Ask("limit 150000"), "limited");
  EXPECT_EQ(process.Ask("store E1 waiting 50000"), "stored");
  ASSERT_EQ(process.Ask("limit 0"), "limited");
  {
    OtherHand hand(Path());
    hand.Run("BEGIN IMMEDIATE");
    EXPECT_EQ(process.Ask("pair new 3 3"), "raised " + QString::number(ErrorNumber::kStore));
    EXPECT_EQ(process.Ask("read E1"), "waiting 50000");
    EXPECT_EQ(process.Ask("read A1"), "NIL 1");
    hand.Run("COMMIT");
  }
  EXPECT_EQ(process.Ask("store X1 other 1"), "stored");
  HostStore store(Options());
  EXPECT_TRUE(ReadValue(store, "E1") == TaggedValue(Array(50'000, TaggedValue("waiting"))));
  EXPECT_EQ(ReadValue(store, "A1"), NothingStored());
}

// ---- Broken

TEST_F(TroubledStore, StoresBothOfAPairInANewStoreWhenTheOldOneIsBroken) {
  {
    HostStore store(Options());
    EXPECT_EQ(StorePair(store, Array{std::string(50'000, 'x')}, Array{"old A"}), 0);
  }
  QFile::resize(Path(), 6000);
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9106});
  HostStore next(Options());
  ExpectPair(next, "new E", "new A");
}

TEST_F(TroubledStore, StoresBothOfAPairWhenTheFileIsDeletedBetweenThem) {
  HostStore store(Options());
  EXPECT_EQ(StorePair(store, Array{"old E"}, Array{"old A"}), 0);
  store.Service()->Together([&] {
    StoreValue(store, "E1", Array{"new E"});
    for (const QString& name : folder_.Names()) QFile::remove(folder_ / name);
    StoreValue(store, "A1", Array{"new A"});
  });
  HostStore next(Options());
  ExpectPair(next, "new E", "new A");
  EXPECT_TRUE(notices_.empty());
}

TEST_F(TroubledStore, PutsAsideWhatIsNoStore) {
  const QByteArray letter(5000, 'x');
  Overwrite(0, letter);
  {
    HostStore store(Options());
    EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  }
  EXPECT_EQ(Content(folder_ / "store.sqlite.broken-20260309-080501"), letter);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9106});
  EXPECT_EQ(
      notices_[0].details,
      (std::vector<std::string>{Path().toStdString(),
                                (folder_ / "store.sqlite.broken-20260309-080501").toStdString()}));
  HostStore next(Options());
  EXPECT_EQ(ReadValue(next, "E1"), TaggedValue(Array{"new"}));
  EXPECT_EQ(folder_.Names().filter("repair"), QStringList());
}

TEST_F(TroubledStore, PutsAsideAFileThatWasCutOff) {
  MakeStoreWith(Array{std::string(50'000, 'x')});
  QFile::resize(Path(), 6000);
  const QByteArray before = Content(Path());
  HostStore store(Options());
  ReadValue(store, "E1");
  EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"new"}));
  EXPECT_EQ(Content(folder_ / "store.sqlite.broken-20260309-080501"), before);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9106});
}

TEST_F(TroubledStore, KeepsSettingsWhenTheFileBreaksWhileItIsOpen) {
  HostStore store(Options());
  store.SetUser({"4711", "Berg", "Anna"});
  StoreValue(store, "E1", Array{std::string(100'000, 'x')});
  {
    // Emptied of its log and then overwritten under the feet of the open store.
    OtherHand hand(Path());
    hand.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    Overwrite(0, QByteArray(QFileInfo(Path()).size(), 'x'));
    hand.Run("PRAGMA user_version");
  }
  ReadValue(store, "E1");
  EXPECT_TRUE(StoreValue(store, "E1", Array{"new"}));
  EXPECT_EQ(Ids(notices_), std::vector<int>{9106});
  HostStore next(Options());
  EXPECT_EQ(next.User(), (StoreUser{"4711", "Berg", "Anna"}));
  EXPECT_EQ(ReadValue(next, "E1"), TaggedValue(Array{"new"}));
}

TEST_F(TroubledStore, NeverTakesTheNameOfWhatWasPutAsideBefore) {
  Overwrite(0, QByteArray(5000, '1'));
  { ReadValue(*std::make_unique<HostStore>(Options()), "E1"); }
  Overwrite(0, QByteArray(50000, '2'));
  { ReadValue(*std::make_unique<HostStore>(Options()), "E1"); }
  EXPECT_EQ(Content(folder_ / "store.sqlite.broken-20260309-080501").at(0), '1');
  EXPECT_EQ(Content(folder_ / "store.sqlite.broken-20260309-080501-2").at(0), '2');
}

TEST_F(TroubledStore, PutsAsideARecordThatIsDamagedAndKeepsTheOthers) {
  MakeStoreWith(Array{"E"});
  {
    HostStore store(Options());
    StoreValue(store, "A1", Array{"A"});
  }
  {
    OtherHand hand(Path());
    hand.Run(
        "UPDATE melvado_record SET value = CAST('mv1 00000000 a1:s1:X' AS BLOB) "
        "WHERE record_key = 'E1'");
  }
  HostStore store(Options());
  EXPECT_EQ(ReadValue(store, "E1"), std::nullopt);
  EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
  EXPECT_EQ(ReadValue(store, "A1"), TaggedValue(Array{"A"}));
  EXPECT_EQ(ReadValue(store, "E1.broken-20260309-080501"), std::nullopt);
  EXPECT_EQ(Ids(notices_), std::vector<int>{9107});
  ASSERT_FALSE(store.Log(10).empty());
  EXPECT_EQ(store.Log(10)[0].number, ErrorNumber::kStore);
}

// ---- Users

TEST_F(TroubledStore, KeepsAUserWhomALockKeptOutForTheNextTime) {
  HostStore store(Options());
  store.SaveUser({"1", "Tal", "Ida"}, HostStore::UserIs::kNew);
  OtherHand hand(Path());
  hand.Run("BEGIN IMMEDIATE");
  try {
    store.SaveUser({"2", "Berg", "Anna"}, HostStore::UserIs::kNew);
    ADD_FAILURE() << "saved in spite of the lock";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::kStore);
  }
  EXPECT_EQ(store.Users().size(), 1u);
  hand.Run("COMMIT");
  EXPECT_TRUE(store.SaveUser({"2", "Berg", "Anna"}, HostStore::UserIs::kNew));
  EXPECT_EQ(store.Users().size(), 2u);
}

TEST_F(TroubledStore, ReadsAStoreOfAnOlderVersionThatItCannotChange) {
  MakeStoreWith(Array{"old"});
  {
    OtherHand hand(Path());
    hand.Run("DROP TABLE melvado_user");
    hand.Run("UPDATE melvado_meta SET value = '1' WHERE name = 'schema_version'");
  }
  ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::ReadOther));
  const QByteArray before = Content(Path());
  StoreProcess process;
  ASSERT_EQ(process.Ask("nobody"), "nobody");
  process.Ask("open " + Path() + " 20");
  EXPECT_EQ(process.Ask("read E1"), "old 1");
  EXPECT_EQ(process.Ask("users"), "");
  EXPECT_EQ(process.Ask("add 4711 Berg"), "added");
  EXPECT_EQ(process.Ask("users"), "4711");
  EXPECT_EQ(process.Ask("notices"), "9104");
  EXPECT_EQ(Content(Path()), before);
}

// ---- Not to be opened or written

TEST_F(TroubledStore, WorksInMemoryWhereNoStoreCanBeMade) {
  QFile file(folder_ / "file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& path : {folder_ / "file/melvado/store.sqlite", folder_ / "."}) {
    notices_.clear();
    StoreOptions options = Options();
    options.address = path.toStdString();
    HostStore store(std::move(options));
    EXPECT_EQ(ReadValue(store, "E1"), NothingStored());
    EXPECT_TRUE(StoreValue(store, "E1", Array{"kept"}));
    EXPECT_EQ(ReadValue(store, "E1"), TaggedValue(Array{"kept"}));
    EXPECT_EQ(StorePair(store, Array{"new E"}, Array{"new A"}), 0);
    ExpectPair(store, "new E", "new A");
    EXPECT_FALSE(LogLine(store, "line"));
    store.SetUser({"4711", "Berg", "Anna"});
    EXPECT_EQ(store.User(), (StoreUser{"4711", "Berg", "Anna"}));
    EXPECT_EQ(Ids(notices_), std::vector<int>{9102}) << path.toStdString();
  }
}

class StoreWithoutRights : public TroubledStore {
 protected:
  void SetUp() override {
    MakeStoreWith(Array{"old"});
    Restrict(Path(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
  }
  void TearDown() override {
    Restrict(folder_ / "",
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  static void Restrict(const QString& path, QFileDevice::Permissions permissions) {
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
  }
  void RestrictFolder() {
    Restrict(folder_ / "", QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
  }

  void ExpectThatItReadsAndKeepsTheRestInMemory() {
    const QByteArray before = Content(Path());
    StoreProcess process;
    ASSERT_EQ(process.Ask("nobody"), "nobody");
    process.Ask("open " + Path() + " 20");
    EXPECT_EQ(process.Ask("read E1"), "old 1");
    EXPECT_EQ(process.Ask("log line"), "lost");
    EXPECT_EQ(process.Ask("store E1 new 2"), "stored");
    EXPECT_EQ(process.Ask("read E1"), "new 2");
    EXPECT_EQ(process.Ask("pair newer 2 3"), "stored");
    EXPECT_EQ(process.Ask("read E1"), "newer 2");
    EXPECT_EQ(process.Ask("read A1"), "newer 3");
    EXPECT_EQ(process.Ask("notices"), "9104");
    EXPECT_EQ(Content(Path()), before);
  }
};

TEST_F(StoreWithoutRights, ReadsAReadOnlyFileAndKeepsTheRestInMemory) {
  ExpectThatItReadsAndKeepsTheRestInMemory();
}

TEST_F(StoreWithoutRights, ReadsAFileInAReadOnlyFolderAndKeepsTheRestInMemory) {
  RestrictFolder();
  ExpectThatItReadsAndKeepsTheRestInMemory();
}

TEST_F(StoreWithoutRights, WorksInMemoryWhenAReadOnlyFolderHasNoStore) {
  QFile::remove(Path());
  RestrictFolder();
  StoreProcess process;
  ASSERT_EQ(process.Ask("nobody"), "nobody");
  process.Ask("open " + Path() + " 20");
  EXPECT_EQ(process.Ask("read E1"), "NIL 1");
  EXPECT_EQ(process.Ask("store E1 new 2"), "stored");
  EXPECT_EQ(process.Ask("read E1"), "new 2");
  EXPECT_EQ(process.Ask("notices"), "9102");
}

TEST_F(TroubledStore, LosesNothingOnAFullDiskAndStoresWhenThereIsRoomAgain) {
  MakeStoreWith(Array{"old"});
  {
    StoreProcess process;
    process.Ask("open " + Path() + " 20");
    EXPECT_EQ(process.Ask("read E1"), "old 1");
    ASSERT_EQ(process.Ask("limit 150000"), "limited");
    EXPECT_EQ(process.Ask("store E1 long 100000"), "stored");
    EXPECT_EQ(process.Ask("read E1"), "long 100000");
    EXPECT_EQ(process.Ask("notices"), "9105");
    {
      HostStore other(Options());
      EXPECT_EQ(ReadValue(other, "E1"), TaggedValue(Array{"old"}));
    }
    ASSERT_EQ(process.Ask("limit 0"), "limited");
    EXPECT_EQ(process.Ask("store A1 short 1"), "stored");
  }
  HostStore next(Options());
  EXPECT_EQ(ReadValue(next, "A1"), TaggedValue(Array{"short"}));
  EXPECT_TRUE(ReadValue(next, "E1") == TaggedValue(Array(100'000, TaggedValue("long"))));
}

TEST_F(TroubledStore, TellsOfAFullDiskOnceInEachRunAndAgainAfterThereWasRoom) {
  MakeStoreWith(Array{"old"});
  StoreProcess process;
  process.Ask("open " + Path() + " 20");
  process.Ask("read E1");
  ASSERT_EQ(process.Ask("limit 150000"), "limited");
  for (int i = 0; i < 10; ++i) {
    process.Ask("pair long 100000 100000");
    process.Ask("log line");
  }
  EXPECT_EQ(process.Ask("notices"), "9105");
  process.Ask("run");
  EXPECT_EQ(process.Ask("notices"), "9105");
  process.Ask("pair long 100000 100000");
  process.Ask("pair long 100000 100000");
  EXPECT_EQ(process.Ask("notices"), "9105 9105");
  ASSERT_EQ(process.Ask("limit 0"), "limited");
  process.Ask("store E1 short 1");
  ASSERT_EQ(process.Ask("limit 150000"), "limited");
  process.Ask("pair longer 200000 200000");
  EXPECT_EQ(process.Ask("notices"), "9105 9105 9105");
}

TEST_F(TroubledStore, TellsInEachRunThatNothingIsStored) {
  StoreOptions options = Options();
  options.address = (folder_ / ".").toStdString();
  HostStore store(std::move(options));
  for (std::size_t run = 1; run <= 3; ++run) {
    StorePair(store, Array{"new E"}, Array{"new A"});
    StorePair(store, Array{"newer E"}, Array{"newer A"});
    EXPECT_EQ(Ids(notices_), std::vector<int>(run, 9102));
    store.TellAnew();
  }
}

TEST_F(TroubledStore, KeepsSettingsThatAreRefusedAndStoresThemWithTheNextRecord) {
  HostStore store(Options());
  store.SetUser({"1", "Tal", "Ida"});
  OtherHand hand(Path());
  hand.Run(
      "CREATE TRIGGER refusal BEFORE UPDATE ON melvado_setting "
      "BEGIN SELECT RAISE(ABORT, 'no room'); END");
  store.SetUser({"4711", "Berg", "Anna"});
  EXPECT_EQ(Ids(notices_), std::vector<int>{9105});
  EXPECT_EQ(HostStore(Options()).User()->id, "1");
  StoreValue(store, "E1", Array{"Anna's"});
  EXPECT_EQ(HostStore(Options()).User()->id, "1");
  hand.Run("DROP TRIGGER refusal");
  StoreValue(store, "A1", Array{"Anna's"});
  HostStore later(Options());
  EXPECT_EQ(later.User()->id, "4711");
  ExpectPair(later, "Anna's", "Anna's");
}

TEST_F(TroubledStore, ForgetsARefusedChoiceOfAUserWhoIsTakenOffTheList) {
  HostStore store(Options());
  store.SaveUser({"4711", "Berg", "Anna"}, HostStore::UserIs::kNew);
  store.SetUser({"1", "Tal", "Ida"});
  OtherHand hand(Path());
  hand.Run(
      "CREATE TRIGGER refusal BEFORE UPDATE ON melvado_setting "
      "BEGIN SELECT RAISE(ABORT, 'no room'); END");
  store.SetUser({"4711", "Berg", "Anna"});
  hand.Run("DROP TRIGGER refusal");
  store.RemoveUser("4711");
  StoreValue(store, "E1", Array{"nobody's"});
  EXPECT_EQ(HostStore(Options()).User(), std::nullopt);
}

// ---- Handed on from process to process

TEST_F(TroubledStore, GoesByTheSettingsThatAnotherProcessHandsOn) {
  HostStore host(Options());
  host.SetUser({"4711", "Berg", "Anna"});
  host.SetLanguage("English");
  StoreOptions options = Options();
  options.session = host.Session();
  // Meanwhile somebody else chooses at the same place.
  HostStore(Options()).SetUser({"1", "Tal", "Ida"});
  HostStore module(options);
  EXPECT_EQ(module.User(), (StoreUser{"4711", "Berg", "Anna"}));
  EXPECT_EQ(module.Language(), "English");
  StoreValue(module, "E1", Array{"Anna's"});
  host.SetUser({"4711", "Berg", "Anna"});
  EXPECT_EQ(ReadValue(host, "E1"), TaggedValue(Array{"Anna's"}));
}

TEST_F(TroubledStore, HandsOnWhatTheStoreDoesNotTake) {
  StoreOptions unusable = TestOptions((Path() + "/no folder/store.sqlite").toStdString());
  MakeStoreWith(Array{"old"});
  HostStore host(unusable);
  host.SetUser({"4711", "Berg \"Anna\";", "Ä"});
  unusable.session = host.Session();
  TaggedValue login;
  EXPECT_TRUE(HostStore(unusable).Service()->Action("LOGIN", "", login));
  EXPECT_EQ(login, TaggedValue(Array{"4711", "Berg \"Anna\";", "Ä"}));
}

TEST_F(TroubledStore, GoesByItsOwnSettingsWhenNoneThatItUnderstandsAreHandedOn) {
  HostStore(Options()).SetUser({"4711", "Berg", "Anna"});
  for (const char* session : {"", "1", "mv1 00000000 a0:"}) {
    StoreOptions options = Options();
    options.session = session;
    EXPECT_EQ(HostStore(options).User()->id, "4711") << session;
  }
}

class PairOnAFullDisk : public TroubledStore {
 protected:
  // Leaves the process with a pair in memory: of the two one alone would find room.
  void FillTheDisk(StoreProcess& process, const QString& pair) {
    {
      HostStore store(Options());
      StorePair(store, Array{"old"}, Array{"old"});
    }
    process.Ask("open " + Path() + " 20");
    ASSERT_EQ(process.Ask("read E1"), "old 1");
    ASSERT_EQ(process.Ask("limit 150000"), "limited");
    EXPECT_EQ(process.Ask(pair), "stored");
    EXPECT_EQ(process.Ask("notices"), "9105");
    ExpectInTheStore("old", "old");
  }

  void ExpectInTheStore(const std::string& settings, const std::string& state) {
    HostStore other(Options());
    ExpectPair(other, settings, state);
  }
};

TEST_F(PairOnAFullDisk, WaitsInMemoryAsAWholeAndIsStoredWhenThereIsRoomAgain) {
  StoreProcess process;
  FillTheDisk(process, "pair new 10 100000");
  EXPECT_EQ(process.Ask("read E1"), "new 10");
  EXPECT_EQ(process.Ask("read A1"), "new 100000");
  ASSERT_EQ(process.Ask("limit 0"), "limited");
  EXPECT_EQ(process.Ask("store X1 other 1"), "stored");
  ExpectInTheStore("new", "new");
}

TEST_F(PairOnAFullDisk, IsNotStoredInHalfWhicheverHalfFindsRoom) {
  for (const char* pair : {"pair new 10 100000", "pair new 100000 10"}) {
    StoreProcess process;
    FillTheDisk(process, pair);
    // There is room for this one, and so it is tried with what waits, in vain.
    EXPECT_EQ(process.Ask("store X1 other 1"), "stored");
    ExpectInTheStore("old", "old");
    process.Kill();
    HostStore store(Options());
    ExpectPair(store, "old", "old");
    EXPECT_EQ(ReadValue(store, "X1"), TaggedValue(Array{"other"}));
  }
}

TEST_F(PairOnAFullDisk, IsStoredBeforeTheHostHasItsWord) {
  StoreProcess process;
  FillTheDisk(process, "pair new 10 100000");
  ASSERT_EQ(process.Ask("limit 0"), "limited");
  EXPECT_EQ(process.Ask("menue"), "left");
  ExpectInTheStore("new", "new");
}

TEST_F(PairOnAFullDisk, IsStoredAtTheEndOfTheProcess) {
  {
    StoreProcess process;
    FillTheDisk(process, "pair new 10 100000");
    ASSERT_EQ(process.Ask("limit 0"), "limited");
  }
  ExpectInTheStore("new", "new");
}

TEST_F(TroubledStore, WorksInMemoryWhenTheDiskIsFullFromTheStart) {
  StoreProcess process;
  ASSERT_EQ(process.Ask("limit 1"), "limited");
  process.Ask("open " + Path() + " 20");
  EXPECT_EQ(process.Ask("read E1"), "NIL 1");
  EXPECT_EQ(process.Ask("store E1 new 2"), "stored");
  EXPECT_EQ(process.Ask("read E1"), "new 2");
  EXPECT_EQ(process.Ask("notices"), "9102");
}

}  // namespace
}  // namespace vmod17
