/* gdbm-win32.h - POSIX shims that let GNU dbm build and behave on Win32.
 *
 * Force-included (-include) ahead of every libgdbm source file by
 * scripts/deps/build-gdbm.sh.  Declares what mingw-w64 lacks and reroutes
 * file opens, locking, renames and syncs to gdbm-win32.c so the library
 * reads and writes the same on-disk format as the Debian build.
 */
#ifndef CORVANE_GDBM_WIN32_H
#define CORVANE_GDBM_WIN32_H

/* Must precede every system header: off_t is 32 bits on both Windows
   targets otherwise, and a mismatch with gdbm's own 64-bit offsets
   corrupts the file without any diagnostic. */
#ifndef _FILE_OFFSET_BITS
# define _FILE_OFFSET_BITS 64
#endif

#include <sys/types.h>
#include <sys/stat.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <unistd.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens: always binary (a text-mode descriptor rewrites 0x0a bytes and the
   database is garbage after a few stores) and always shared for delete,
   which gdbm_reorganize needs to rename files that are still open. */
int gdbm_win32_open (const char *path, int flags, ...);
int gdbm_win32_mkstemp (char *tmpl);
FILE *gdbm_win32_fopen (const char *path, const char *mode);
FILE *gdbm_win32_fdopen (int fd, const char *mode);
int gdbm_win32_rename (const char *from, const char *to);
int gdbm_win32_flock (int fd, int op);
long gdbm_win32_sysconf (int name);

#define open(...)       gdbm_win32_open (__VA_ARGS__)
#define mkstemp(t)      gdbm_win32_mkstemp (t)
#define fopen(p, m)     gdbm_win32_fopen (p, m)
#define fdopen(fd, m)   gdbm_win32_fdopen (fd, m)
#define rename(f, t)    gdbm_win32_rename (f, t)
#define flock(fd, op)   gdbm_win32_flock (fd, op)
#define fsync(fd)       _commit (fd)

#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8

#define _SC_PAGESIZE 30
#define sysconf(n)      gdbm_win32_sysconf (n)

/* Ownership and permission bits do not map onto Windows ACLs; the dump,
   load and reorganize paths only copy them, so succeeding quietly is the
   right answer. */
typedef int uid_t;
typedef int gid_t;
typedef long blksize_t;

/* Never the superuser, so gdbm_load never attempts to change ownership. */
static inline uid_t gdbm_win32_getuid (void) { return 1; }
#define getuid() gdbm_win32_getuid ()

static inline int gdbm_win32_fchown (int fd, uid_t u, gid_t g)
{ (void) fd; (void) u; (void) g; return 0; }
static inline int gdbm_win32_fchmod (int fd, mode_t m)
{ (void) fd; (void) m; return 0; }
#define fchown(fd, u, g) gdbm_win32_fchown (fd, u, g)
#define fchmod(fd, m)    gdbm_win32_fchmod (fd, m)

/* No user database: name lookups find nothing, so dumps carry numeric ids
   only and loads ignore user/group names. */
struct passwd { char *pw_name; uid_t pw_uid; gid_t pw_gid; };
struct group  { char *gr_name; gid_t gr_gid; };

static inline struct passwd *gdbm_win32_getpwnam (const char *n)
{ (void) n; return NULL; }
static inline struct passwd *gdbm_win32_getpwuid (uid_t u)
{ (void) u; return NULL; }
static inline struct group *gdbm_win32_getgrnam (const char *n)
{ (void) n; return NULL; }
static inline struct group *gdbm_win32_getgrgid (gid_t g)
{ (void) g; return NULL; }
#define getpwnam(n) gdbm_win32_getpwnam (n)
#define getpwuid(u) gdbm_win32_getpwuid (u)
#define getgrnam(n) gdbm_win32_getgrnam (n)
#define getgrgid(g) gdbm_win32_getgrgid (g)

/* Both Windows targets are little-endian. */
static inline uint32_t gdbm_win32_bswap32 (uint32_t v)
{ return __builtin_bswap32 (v); }
#define htonl(v) gdbm_win32_bswap32 (v)
#define ntohl(v) gdbm_win32_bswap32 (v)

#ifdef __cplusplus
}
#endif

#endif /* CORVANE_GDBM_WIN32_H */
