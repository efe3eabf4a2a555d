/*
 * Makes the disk run full, for plain files and for SQLite databases. Plain files are handled by
 * overriding Write and Append. For databases, a layer is registered as SQLite's default file
 * system: Open wraps each real file, and the functions in kMethods pass calls on, failing some of
 * them as the current fault says. The fault, the real file system and the set of unsynced files
 * are globals, since SQLite calls plain functions, and so one FullDiskForDatabases can live at a
 * time.
 */
#include "soak/full_disk.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <stdexcept>

namespace lumora {
namespace {

void ThrowIf(bool full, const std::string& path) {
  if (full) throw FileError(path + ": No space left on device");
}

// --- A database file on the full disk: the real one, behind it in the same memory. ---

std::function<DatabaseFault()> database_fault;
// Null while no FullDiskForDatabases lives, which its constructor uses to refuse a second one.
sqlite3_vfs* real_vfs = nullptr;
// The files written since their last sync.
std::set<sqlite3_file*> unsynced;

// Asked anew at each open, read and write, so a fault can come and go while a database is open.
DatabaseFault Fault() { return database_fault ? database_fault() : DatabaseFault::None; }

// SQLite knows this as a sqlite3_file, so `base` must come first for the casts to hold. The real
// file lies in the same block, right behind this struct.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) {
  // The memory of a closed file may serve another one, so its address must not stay in the set.
  unsynced.erase(file);
  return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* out, int count, sqlite3_int64 at) {
  if (Fault() == DatabaseFault::ReadError) return SQLITE_IOERR_READ;
  return Real(file)->pMethods->xRead(Real(file), out, count, at);
}
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 at) {
  if (Fault() == DatabaseFault::Full) return SQLITE_FULL;
  // Noted before the real write, so one that fails partway still counts as unsynced. A full disk
  // returns earlier, having written nothing.
  unsynced.insert(file);
  return Real(file)->pMethods->xWrite(Real(file), bytes, count, at);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  const int result = Real(file)->pMethods->xSync(Real(file), flags);
  // A sync that fails leaves the file in the set, as its bytes may not have reached the disk.
  if (result == SQLITE_OK) unsynced.erase(file);
  return result;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) {
  return Real(file)->pMethods->xShmUnmap(Real(file), remove);
}
int Fetch(sqlite3_file* file, sqlite3_int64 at, int count, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), at, count, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 at, void* pointer) {
  return Real(file)->pMethods->xUnfetch(Real(file), at, pointer);
}

// The order is that of sqlite3_io_methods. Version 3 announces the shared memory and fetch
// entries, which are passed on without a check, so the real file system must offer them too.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapped = reinterpret_cast<File*>(file);
  // SQLite closes a file after a failed open if its methods are set. Null keeps it from closing
  // one that was never opened.
  wrapped->base.pMethods = nullptr;
  // A file without a name is a temporary one and goes through, as does a file that already exists.
  if (Fault() == DatabaseFault::NoInodes && name && !std::filesystem::exists(name)) {
    return SQLITE_CANTOPEN;
  }
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int result = real_vfs->xOpen(real_vfs, name, wrapped->real, flags, out_flags);
  // Follows the real file even when opening failed: if that one has methods it must be closed, and
  // Close passes this on.
  wrapped->base.pMethods = wrapped->real->pMethods ? &kMethods : nullptr;
  return result;
}

sqlite3_vfs full_disk_vfs;

}  // namespace

// Fails before the file is touched, so its old content stays.
void FullDiskFileSystem::Write(const std::string& path, ByteView content) {
  ThrowIf(is_full_(), path);
  DiskFileSystem::Write(path, content);
}

void FullDiskFileSystem::Append(const std::string& path, ByteView content) {
  if (!is_full_()) return DiskFileSystem::Append(path, content);
  // Of 5 bytes, 2 are written before the error.
  DiskFileSystem::Append(path, content.first(content.size() / 2));
  ThrowIf(true, path);
}

FullDiskForDatabases::FullDiskForDatabases(std::function<bool()> is_full)
    : FullDiskForDatabases([is_full = std::move(is_full)] {
        return is_full() ? DatabaseFault::Full : DatabaseFault::None;
      }) {}

FullDiskForDatabases::FullDiskForDatabases(std::function<DatabaseFault()> fault) {
  if (real_vfs) throw std::logic_error("one full disk at a time");
  sqlite3_initialize();
  real_vfs = sqlite3_vfs_find(nullptr);
  database_fault = std::move(fault);
  // What is not replaced below, such as deleting files or looking for them, stays the real one's
  // work.
  full_disk_vfs = *real_vfs;
  full_disk_vfs.zName = "full-disk";
  // SQLite allots this much for each file. With pointers of 8 bytes, File takes 16 and the real
  // file starts at byte 16.
  full_disk_vfs.szOsFile = int(sizeof(File)) + real_vfs->szOsFile;
  full_disk_vfs.xOpen = Open;
  full_disk_vfs.pNext = nullptr;
  // As the default, it serves the databases that are opened without naming a file system.
  sqlite3_vfs_register(&full_disk_vfs, /*makeDflt=*/1);
}

// Databases opened meanwhile must be closed before this, since opening another file for them would
// go through real_vfs, which becomes null.
FullDiskForDatabases::~FullDiskForDatabases() {
  sqlite3_vfs_unregister(&full_disk_vfs);
  sqlite3_vfs_register(real_vfs, /*makeDflt=*/1);
  real_vfs = nullptr;
  database_fault = nullptr;
}

bool FullDiskForDatabases::AllSynced() { return unsynced.empty(); }

}  // namespace lumora
