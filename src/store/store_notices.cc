// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include "store/store_notices.h"

#include "base/text_ids.h"

namespace vmod17 {

Notice NewerStoreNotice(const std::string& place) {
  return {text_id::kStoreIsNewer,
          "Your stored trainings in %1 were written by a newer version of this program. They have "
          "been left exactly as they are. You can practise, but what you store now is lost when "
          "the program ends. Please install the newer version.",
          {place}};
}

Notice UnusableStoreNotice(const std::string& place, const std::string& reason) {
  return {text_id::kStorePlaceUnusable,
          "The place for your stored trainings, %1, cannot be used (%2). You can practise, but "
          "what you store now is lost when the program ends. Please check that the folder exists "
          "and that you may write in it, then start the program again.",
          {place, reason}};
}

Notice LockedStoreNotice(const std::string& place) {
  return {text_id::kStoreInUse,
          "Another program is using your stored trainings in %1 and did not let go of them in "
          "time. Nothing has been changed. Please close the other program and try again.",
          {place}};
}

Notice ReadOnlyStoreNotice(const std::string& place) {
  return {text_id::kStoreReadOnly,
          "Your stored trainings in %1 can be read but not changed. They have been left as they "
          "are. You can practise, but what you store now is lost when the program ends. Please "
          "make the file and its folder writable, then start the program again.",
          {place}};
}

Notice FullStoreNotice(const std::string& place, const std::string& reason) {
  return {text_id::kStoreNotWritten,
          "What you stored could not be written to %1: the disk is probably full (%2). What was "
          "stored before is still there, and the new is kept until the program ends. Please make "
          "room on the disk and store it again.",
          {place, reason}};
}

Notice BrokenStoreNotice(const std::string& place, const std::string& aside) {
  return {text_id::kStoreDamaged,
          "The file with your stored trainings, %1, is damaged and could not be read. It has been "
          "kept under the name %2, and a new, empty file has been started. If you have a backup "
          "copy of the file, put it back with “Restore a backup…” in the window of Melvado.",
          {place, aside}};
}

Notice DamagedRecordNotice(const std::string& key, const std::string& aside) {
  return {text_id::kRecordDamaged,
          "One stored record (%1) is damaged and could not be read. It has been kept under the "
          "name %2. The settings start with their usual values; all else that is stored is still "
          "there.",
          {key, aside}};
}

Notice UnreadableAddressNotice() {
  return {text_id::kStoreAddressUnreadable,
          "The address of the server with the stored trainings (MELVADO_STORE) cannot be read. "
          "Nothing has been made or changed. You can practise, but what you store now is lost when "
          "the program ends. Please write it in the form "
          "postgresql://user:password@host/database, then start the program again.",
          {}};
}

Notice NotUtf8StoreNotice(const std::string& place) {
  return {
      text_id::kStoreFolderNotUtf8,
      "The name of the folder for the stored trainings, %1, is not in UTF-8, and nothing can be "
      "stored there. You can practise, but what you store now is lost when the program ends. "
      "Please name another place in MELVADO_STORE.",
      {place}};
}

Notice UnreachableServerNotice(const std::string& place, const std::string& reason) {
  return {text_id::kServerAway,
          "The server with the stored trainings, %1, is away (%2). You can practise. What you "
          "store now is kept on this computer and brought to the server as soon as it is back, "
          "also when you start the program on another day.",
          {place, reason}};
}

Notice UnusableServerNotice(const std::string& place, const std::string& reason) {
  return {text_id::kServerUnusable,
          "The server with the stored trainings, %1, cannot be used (%2). You can practise, but "
          "what you store now is lost when the program ends. Please tell the person who looks "
          "after the computers, or start the program again later.",
          {place, reason}};
}

Notice NewerRecordNotice(const std::string& place, const std::string& suffix) {
  return {text_id::kNewerTrainingHolds,
          "A training that was kept on this computer while the server was away has now been "
          "brought to %1. A newer one had been stored there meanwhile, which holds; the one from "
          "this computer was kept beside it, under a name that ends in %2. Whoever looks after the "
          "server can "
          "bring it back.",
          {place, suffix}};
}

Notice UnreadableOutboxNotice(const std::string& file, const std::string& aside) {
  return {text_id::kOutboxDamaged,
          "The file in which this computer keeps what the server has not taken yet, %1, is damaged "
          "or of another version of this program and could not be read. It has been kept under the "
          "name %2, and a new, empty file has been started. Please tell the person who looks after "
          "the computers.",
          {file, aside}};
}

Notice WaitingStoreNotice(const std::string& place, const std::string& reason) {
  return {text_id::kStoreWritesLater,
          "What you stored could not be written to %1 at the moment (%2). It is kept on this "
          "computer and brought there as soon as that can be done, also when you start the program "
          "on another day.",
          {place, reason}};
}

Notice UserTakenNotice(const StoreUser& user, const StoreUser& other) {
  return {text_id::kKeptUserNumberTaken,
          "%1, who was added on this computer while the server was away, could not be added there: "
          "the number %2 belongs to %3. Please check the number and add the user again.",
          {user.first_name + ' ' + user.name, user.id, other.first_name + ' ' + other.name}};
}

Notice NoBackupNotice(const std::string& file) {
  return {text_id::kNotABackup,
          "The file %1 is no backup of stored trainings. Nothing has been changed.",
          {file}};
}

Notice DamagedBackupNotice(const std::string& file, const std::string& reason) {
  return {text_id::kBackupDamaged,
          "The backup %1 is damaged (%2). Nothing has been changed.",
          {file, reason}};
}

Notice NewerBackupNotice(const std::string& file) {
  return {text_id::kBackupIsNewer,
          "The backup %1 was written by a newer version of this program. Nothing has been changed. "
          "Please install the newer version.",
          {file}};
}

Notice StoreInUseNotice(const std::string& place) {
  return {text_id::kStoreInUseByOther,
          "Another program is using the stored trainings in %1. Nothing has been changed. Please "
          "close the exercise and every other program that uses them, and try again.",
          {place}};
}

Notice BackupNotRestoredNotice(const std::string& file, const std::string& reason) {
  return {text_id::kBackupNotRestored,
          "The backup %1 could not be restored (%2). What was stored is still there as it was.",
          {file, reason}};
}

Notice PresentStoreNotice(const std::string& file) {
  return {text_id::kBackupIsInUse,
          "The file %1 is the one that is in use now. Please choose a backup of it.",
          {file}};
}

Notice UnreadableStoreNotice(const std::string& place, const std::string& reason) {
  return {text_id::kStoreUnreadableNow,
          "Your stored trainings in %1 cannot be read at the moment (%2). Nothing has been "
          "changed. You can practise; please start the program again later to go on with them.",
          {place, reason}};
}

}  // namespace vmod17
