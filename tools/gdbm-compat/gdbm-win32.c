/* gdbm-win32.c - Win32 implementations behind gdbm-win32.h.
 *
 * Linked into libgdbm.a by scripts/deps/build-gdbm.sh.  Provides binary,
 * delete-sharing file opens, flock() on top of LockFileEx, a rename that
 * replaces existing files, and sysconf() for the page size.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <stdarg.h>
#include <string.h>

#include "gdbm-win32.h"

#undef open
#undef mkstemp
#undef fopen
#undef fdopen
#undef rename
#undef flock
#undef sysconf

static int
errno_from_win32 (DWORD err)
{
  switch (err)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_LOCK_VIOLATION:
      return EWOULDBLOCK;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    default:
      return EIO;
    }
}

int
gdbm_win32_open (const char *path, int flags, ...)
{
  DWORD access, disposition, attrs = FILE_ATTRIBUTE_NORMAL;
  HANDLE h;
  int mode = 0, fd;

  if (flags & O_CREAT)
    {
      va_list ap;
      va_start (ap, flags);
      mode = va_arg (ap, int);
      va_end (ap);
    }

  switch (flags & (O_RDONLY | O_WRONLY | O_RDWR))
    {
    case O_WRONLY: access = GENERIC_WRITE; break;
    case O_RDWR:   access = GENERIC_READ | GENERIC_WRITE; break;
    default:       access = GENERIC_READ; break;
    }

  if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL))
    disposition = CREATE_NEW;
  else if ((flags & (O_CREAT | O_TRUNC)) == (O_CREAT | O_TRUNC))
    disposition = CREATE_ALWAYS;
  else if (flags & O_CREAT)
    disposition = OPEN_ALWAYS;
  else if (flags & O_TRUNC)
    disposition = TRUNCATE_EXISTING;
  else
    disposition = OPEN_EXISTING;

  /* Same rule as the CRT's _open: a new file without owner write
     permission becomes read-only. */
  if ((flags & O_CREAT) && !(mode & S_IWUSR))
    attrs = FILE_ATTRIBUTE_READONLY;

  /* FILE_SHARE_DELETE lets gdbm_reorganize rename the database while this
     descriptor is still open. */
  h = CreateFileA (path, access,
		   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
		   NULL, disposition, attrs, NULL);
  if (h == INVALID_HANDLE_VALUE)
    {
      errno = errno_from_win32 (GetLastError ());
      return -1;
    }

  /* Without _O_TEXT the descriptor is binary. */
  fd = _open_osfhandle ((intptr_t) h,
			(flags & O_APPEND)
			| (access == GENERIC_READ ? O_RDONLY : 0));
  if (fd < 0)
    {
      CloseHandle (h);
      errno = EMFILE;
    }
  return fd;
}

int
gdbm_win32_mkstemp (char *tmpl)
{
  static const char chars[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned long counter;
  size_t len = strlen (tmpl);
  char *x;
  int attempt;

  if (len < 6 || strcmp (tmpl + len - 6, "XXXXXX") != 0)
    {
      errno = EINVAL;
      return -1;
    }
  x = tmpl + len - 6;

  for (attempt = 0; attempt < 1000; attempt++)
    {
      unsigned long long v = ((unsigned long long) GetTickCount64 () << 20)
	^ ((unsigned long long) GetCurrentProcessId () << 8)
	^ (++counter * 0x9E3779B97F4A7C15ULL);
      int i, fd;

      for (i = 0; i < 6; i++)
	{
	  x[i] = chars[v % (sizeof chars - 1)];
	  v /= sizeof chars - 1;
	}
      fd = gdbm_win32_open (tmpl, O_RDWR | O_CREAT | O_EXCL, 0600);
      if (fd >= 0 || errno != EEXIST)
	return fd;
    }
  errno = EEXIST;
  return -1;
}

/* Dump and export files are opened through stdio; keep them byte-exact so
   they are interchangeable with files written on Linux. */
static const char *
binary_mode (const char *mode, char *buf, size_t size)
{
  if (strchr (mode, 'b') || strchr (mode, 't') || strlen (mode) + 2 > size)
    return mode;
  strcpy (buf, mode);
  strcat (buf, "b");
  return buf;
}

FILE *
gdbm_win32_fopen (const char *path, const char *mode)
{
  char buf[16];
  return fopen (path, binary_mode (mode, buf, sizeof buf));
}

FILE *
gdbm_win32_fdopen (int fd, const char *mode)
{
  char buf[16];
  return fdopen (fd, binary_mode (mode, buf, sizeof buf));
}

int
gdbm_win32_rename (const char *from, const char *to)
{
  static unsigned long counter;
  DWORD err;
  char *aside;
  size_t len;

  if (MoveFileExA (from, to, MOVEFILE_REPLACE_EXISTING))
    return 0;
  err = GetLastError ();

  /* Windows refuses to replace a file that still has open handles, and
     gdbm_reorganize renames over the database before it closes its old
     descriptor.  All our handles share delete access, so the old file can
     be moved aside and marked for deletion; it vanishes on last close. */
  if ((err != ERROR_ACCESS_DENIED && err != ERROR_SHARING_VIOLATION)
      || GetFileAttributesA (to) == INVALID_FILE_ATTRIBUTES)
    {
      errno = errno_from_win32 (err);
      return -1;
    }

  len = strlen (to) + 40;
  aside = malloc (len);
  if (!aside)
    {
      errno = ENOMEM;
      return -1;
    }
  for (;;)
    {
      snprintf (aside, len, "%s.%lu-%lu.old", to,
		(unsigned long) GetCurrentProcessId (), ++counter);
      if (MoveFileExA (to, aside, 0))
	break;
      err = GetLastError ();
      if (err != ERROR_ALREADY_EXISTS && err != ERROR_FILE_EXISTS)
	{
	  free (aside);
	  errno = errno_from_win32 (err);
	  return -1;
	}
    }

  if (!MoveFileExA (from, to, 0))
    {
      err = GetLastError ();
      MoveFileExA (aside, to, 0);
      free (aside);
      errno = errno_from_win32 (err);
      return -1;
    }
  DeleteFileA (aside);
  free (aside);
  return 0;
}

/* Lock one byte far past any real end of file.  Windows byte-range locks
   are mandatory, so locking the data itself would make other processes'
   reads fail instead of merely excluding other gdbm opens. */
#define LOCK_OFFSET_HIGH 0x7fffffffUL
#define LOCK_OFFSET_LOW  0UL

int
gdbm_win32_flock (int fd, int op)
{
  HANDLE h = (HANDLE) _get_osfhandle (fd);
  OVERLAPPED ov;
  BOOL ok;

  if (h == INVALID_HANDLE_VALUE)
    {
      errno = EBADF;
      return -1;
    }
  memset (&ov, 0, sizeof ov);
  ov.Offset = LOCK_OFFSET_LOW;
  ov.OffsetHigh = LOCK_OFFSET_HIGH;

  if (op & LOCK_UN)
    ok = UnlockFileEx (h, 0, 1, 0, &ov);
  else if (op & (LOCK_SH | LOCK_EX))
    ok = LockFileEx (h,
		     ((op & LOCK_EX) ? LOCKFILE_EXCLUSIVE_LOCK : 0)
		     | ((op & LOCK_NB) ? LOCKFILE_FAIL_IMMEDIATELY : 0),
		     0, 1, 0, &ov);
  else
    {
      errno = EINVAL;
      return -1;
    }

  if (!ok)
    {
      errno = errno_from_win32 (GetLastError ());
      return -1;
    }
  return 0;
}

long
gdbm_win32_sysconf (int name)
{
  SYSTEM_INFO si;

  if (name != _SC_PAGESIZE)
    {
      errno = EINVAL;
      return -1;
    }
  GetSystemInfo (&si);
  return (long) si.dwPageSize;
}
