/*
 * Replaces a file's contents so that a failed write leaves an existing file as it was. For a
 * regular file or a new name, the contents go into a temporary file in the target's own directory.
 * That file is given the target's permissions, synced and then renamed over the target, and the
 * directory is synced afterwards. A symbolic link is first resolved to the file it points to.
 * Devices and pipes cannot be renamed over, so they are written directly instead. Every failure
 * sets grund to a German reason text built by Grund from errno.
 */
#include "core/plattform/dateiersatz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace korvane {

namespace fs = std::filesystem;

namespace {

// Unlisted errno values fall back to their number.
std::string Grund(int fehler) {
  switch (fehler) {
    case ENOSPC:
    case EDQUOT:
      return "kein Platz mehr auf dem Datenträger";
    case EACCES:
    case EPERM:
      return "keine Schreibberechtigung";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    case ENOENT:
    case ENOTDIR:
      return "der Ordner existiert nicht";
    case EISDIR:
      return "der Name gehört zu einem Ordner";
    case ENXIO:
      return "niemand liest aus diesem Ziel";
    case EIO:
      return "Ein-/Ausgabefehler des Datenträgers";
    case ENAMETOOLONG:
      return "der Name ist zu lang";
    default:
      return "Systemfehler " + std::to_string(fehler);
  }
}

// Repeats write until every byte is out, because write may accept only part of the data. An
// interruption by a signal is retried. A write returning 0 sets EIO, so the caller's errno read
// still yields a reason.
bool AllesSchreiben(int fd, std::string_view daten) {
  while (!daten.empty()) {
    const ssize_t n = ::write(fd, daten.data(), daten.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    daten.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A device or a pipe: opened without waiting for a reader, then written blocking, every write and
// the close checked.
bool DirektSchreiben(const std::string& pfad, std::string_view inhalt, std::string& grund) {
  // Without O_NONBLOCK, opening a pipe that has no reader would wait indefinitely; with it, the
  // open fails with ENXIO, which Grund reports.
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    grund = Grund(errno);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // Non-blocking mode is cleared after opening, so the writes then wait for the reader instead of
  // failing.
  bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  ok = ok && AllesSchreiben(fd, inhalt);
  // errno is saved before close, because close could overwrite it.
  int fehler = ok ? 0 : errno;
  // A close error is reported only when everything before it succeeded, so the first error wins.
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  if (!ok) grund = Grund(fehler);
  return ok;
}

}  // namespace

bool ErsetzeDatei(const std::string& pfad, std::string_view inhalt, std::string& grund) {
  std::string ziel = pfad;
  std::error_code fc;
  // The link is resolved so that the temporary file and the rename act on the real file, and the
  // link itself stays in place.
  if (fs::is_symlink(pfad, fc)) {
    char* echt = ::realpath(pfad.c_str(), nullptr);
    if (!echt) {
      grund = "die Verknüpfung führt ins Leere";
      return false;
    }
    ziel = echt;
    std::free(echt);
  }
  struct stat st;
  // Any failure of stat, not only a missing file, takes the new-file branch.
  const bool vorhanden = ::stat(ziel.c_str(), &st) == 0;
  mode_t rechte;
  if (vorhanden) {
    if (S_ISDIR(st.st_mode)) {
      grund = Grund(EISDIR);
      return false;
    }
    if (!S_ISREG(st.st_mode)) return DirektSchreiben(ziel, inhalt, grund);
    // The rename would replace a file the user may only read; its protection stands.
    if (::access(ziel.c_str(), W_OK) != 0) {
      grund = Grund(errno);
      return false;
    }
    // Keeps all permission bits of the old file, including set-id and sticky bits, for the new
    // one.
    rechte = st.st_mode & 07777;
  } else {
    // umask both sets and returns the mask, so it is read by setting 0 and restoring the old
    // value. With a mask of 022, rechte is 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    rechte = 0666 & ~maske;
  }

  // The template name is the target name plus ".XXXXXX", which puts the temporary file in the same
  // directory. That keeps the rename within one file system.
  std::vector<char> vorlage(ziel.begin(), ziel.end());
  for (char c : std::string_view(".XXXXXX")) vorlage.push_back(c);
  vorlage.push_back('\0');
  const int fd = ::mkstemp(vorlage.data());
  if (fd < 0) {
    grund = Grund(errno);
    return false;
  }
  const std::string temp(vorlage.data());
  // fchmod is needed because mkstemp creates the file with owner-only permissions.
  bool ok = ::fchmod(fd, rechte) == 0;
  ok = ok && AllesSchreiben(fd, inhalt);
  // Syncing before the rename puts the contents on disk before the name points to them.
  ok = ok && ::fsync(fd) == 0;
  int fehler = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  // The rename happens only after a complete write, so until then the target keeps its old
  // contents.
  if (ok && std::rename(temp.c_str(), ziel.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    grund = Grund(fehler);
    return false;
  }
  // Syncing the directory makes the rename itself durable. Failures here are ignored, because the
  // file has already been replaced.
  fs::path ordner = fs::path(ziel).parent_path();
  // A bare file name has no parent path, so the current directory is used.
  if (ordner.empty()) ordner = ".";
  if (const int od = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); od >= 0) {
    ::fsync(od);
    ::close(od);
  }
  return true;
}

std::string MeldungNichtGeschrieben(const std::string& pfad, const std::string& grund) {
  return "Die Datei  " + pfad + "  konnte nicht geschrieben werden (" + grund +
         "). Eine schon vorhandene Datei dieses Namens ist unverändert.";
}

}  // namespace korvane
