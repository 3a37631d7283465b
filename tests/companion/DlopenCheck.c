/* Loads libBrumoKey.so as a foreign program does (dlopen, RTLD_NOW, no Qt of its own) and
 * calls its three C entry points. Runs by hand from the run folder:
 *     cd build/run && ../bin/brumokey_dlopen_check [./libBrumoKey.so]
 * Works in a temporary folder that becomes HOME, the XDG folders and the current folder, and
 * removes it at the end. Prints each failed check; exits 0 when all passed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <uchar.h>
#include <unistd.h>

#include "BrumoKey.h"   /* only the declarations: the entries are found with dlsym */

/* The entries as the header declares them (__typeof__ refers to no symbol). */
typedef __typeof__(EncryptFile1)* EncryptFile1Fn;
typedef __typeof__(DecryptFile1)* DecryptFile1Fn;
typedef __typeof__(InitC)* InitCFn;

/* The known-answer bytes in check_files were made with this phrase, so changing it means making
   them again. */
static const char kPhrase[] = "Tq7wRb2mZx5Lp8!Nc3vHs+Ye6Gu1Wk9Fo4Jd0Ei?";
static const char kKept[] = "the destination as it was";

/* A failed check is counted and the run goes on, so one run reports them all. Trouble in the
   setting up ends the program with status 2 instead. */
static int failures = 0;
/* Filled by load(). After dlclose() the three pointers must not be called until load() has run
   again. */
static EncryptFile1Fn encrypt_file;
static DecryptFile1Fn decrypt_file;
static InitCFn init_c;

/* The do/while wrapper makes the macro one statement, so it can follow an if without braces, as in
   round_trip. The message is required, since it becomes the format of the second fprintf. */
#define CHECK(condition, ...)                                   \
    do {                                                        \
        if (!(condition)) {                                     \
            ++failures;                                         \
            fprintf(stderr, "FAILED line %d: ", __LINE__);      \
            fprintf(stderr, __VA_ARGS__);                       \
            fputc('\n', stderr);                                \
        }                                                       \
    } while (0)

static void write_file(const char* name, const void* data, size_t size)
{
    FILE* f = fopen(name, "wb");
    /* Checks fclose as well, because buffered bytes may fail to reach the disk only then. A size
       of 0 passes and leaves an empty file. */
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
        fprintf(stderr, "cannot write %s\n", name);
        exit(2);
    }
}

/* The file's bytes (malloc'd, caller frees) and size; NULL when it cannot be read. */
static unsigned char* read_file(const char* name, size_t* size)
{
    FILE* f = fopen(name, "rb");
    if (!f)
        return NULL;
    unsigned char* data = NULL;
    size_t used = 0, room = 0;
    for (;;) {
        /* The buffer doubles when full: a file of 5,000 bytes is read as 4,096, then 904 after
           growing to 8,192. An empty file still gets a buffer, so its result is not NULL and
           differs from that of a missing file. */
        if (used == room) {
            room = room ? room * 2 : 4096;
            data = realloc(data, room);
        }
        const size_t n = fread(data + used, 1, room - used, f);
        used += n;
        if (n == 0)
            break;
    }
    fclose(f);
    *size = used;
    return data;
}

static int file_equals(const char* name, const void* expected, size_t size)
{
    size_t actual_size = 0;
    unsigned char* actual = read_file(name, &actual_size);
    /* An unreadable file counts as different, and free() accepts the NULL it leaves. */
    const int same = actual && actual_size == size && memcmp(actual, expected, size) == 0;
    free(actual);
    return same;
}

static long file_size(const char* name)
{
    struct stat st;
    return stat(name, &st) == 0 ? (long)st.st_size : -1;
}

/* Leaves the source, enciphered.bin and back.bin behind; the failure checks later use plain.bin
   and enciphered.bin as good input. */
static void round_trip(const char* name, size_t size, const char* phrase)
{
    /* The extra byte avoids malloc(0), which may return NULL. */
    unsigned char* plain = malloc(size + 1);
    /* A period of 251 does not divide 1,000, so repeated or swapped pieces show up: byte 1000 is
       1000 - 3 * 251 = 247, not the 0 of byte 0. */
    for (size_t i = 0; i < size; ++i)
        plain[i] = (unsigned char)(i % 251);
    write_file(name, plain, size);
    CHECK(encrypt_file(name, "enciphered.bin", phrase) == 1, "encrypt %zu bytes", size);
    /* Only the pass-phrase form keeps the length; the key-blob form puts a header in front of the
       data. */
    if (phrase)
        CHECK(file_size("enciphered.bin") == (long)size, "enciphered length of %zu bytes", size);
    CHECK(decrypt_file("enciphered.bin", "back.bin", phrase, NULL) == 1, "decrypt %zu bytes", size);
    CHECK(file_equals("back.bin", plain, size), "round trip of %zu bytes", size);
    free(plain);
}

static void check_files(void)
{
    const size_t sizes[] = {0, 1, 1000, 2000, 2001};
    for (size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i)
        round_trip("plain.bin", sizes[i], kPhrase);
    round_trip("plain.bin", 3000, NULL);   /* key-blob form, the user's key pair made on first use */

    /* In place. */
    static const char in_place[] = "enciphered and deciphered in place";
    write_file("inplace.bin", in_place, strlen(in_place));
    CHECK(encrypt_file("inplace.bin", "inplace.bin", kPhrase) == 1, "encrypt in place");
    /* Needed beside the round trip, which would also succeed if both calls left the file as it
       was. */
    CHECK(!file_equals("inplace.bin", in_place, strlen(in_place)), "enciphered in place");
    CHECK(decrypt_file("inplace.bin", "inplace.bin", kPhrase, NULL) == 1, "decrypt in place");
    CHECK(file_equals("inplace.bin", in_place, strlen(in_place)), "in-place round trip");

    /* A non-ASCII name (UTF-8 "déjà vu.bin"), used as the bytes it is. */
    round_trip("d\xc3\xa9j\xc3\xa0 vu.bin", 1500, kPhrase);
    CHECK(file_size("d\xc3\xa9j\xc3\xa0 vu.bin") == 1500, "non-ASCII name kept byte for byte");

    /* The cloud tests' known-answer configuration. */
    static const unsigned char known[] = {
        0x21, 0xbc, 0x9b, 0xd1, 0x61, 0xd2, 0x3e, 0xfc, 0xde, 0x4a, 0x48, 0x97, 0x6c, 0xc1, 0xfb, 0x35,
        0xb6, 0x54, 0x8b, 0x80, 0x92, 0x3c, 0x43, 0x53, 0xc0, 0x47, 0xd1, 0x5e, 0x2d, 0xee, 0x81, 0x6e,
        0x90, 0x73, 0xf6, 0xc0, 0xeb, 0x46, 0x01, 0x8f};
    /* These are 40 bytes, as many as the enciphered form: 16 + 2, 14 + 2 and 5 + 1. */
    static const char known_plain[] = "devstoreaccount1\r\nEby8vdM02xNO==\r\nthird\n";
    write_file("known.cfg", known, sizeof known);
    /* Fixed bytes catch a change made alike to both directions, which a round trip cannot see. */
    CHECK(decrypt_file("known.cfg", "known.txt", kPhrase, NULL) == 1, "decrypt the known configuration");
    CHECK(file_equals("known.txt", known_plain, strlen(known_plain)), "known configuration's plaintext");
    static const int memory_flag = 1;
    CHECK(decrypt_file("known.cfg", NULL, kPhrase, &memory_flag) == 1, "decrypt in memory");

    /* Failures: 0, and an existing destination untouched. */
    mkdir("folder", 0755);
    /* The failing calls that name dest.bin share the one comparison at the end, so a difference
       there does not tell which call made it. */
    write_file("dest.bin", kKept, strlen(kKept));
    CHECK(encrypt_file("missing.bin", "dest.bin", kPhrase) == 0, "encrypt a missing source");
    CHECK(decrypt_file("missing.bin", "dest.bin", kPhrase, NULL) == 0, "decrypt a missing source");
    CHECK(encrypt_file("plain.bin", "no/such/folder/dest.bin", kPhrase) == 0, "encrypt to an unwritable destination");
    CHECK(decrypt_file("enciphered.bin", "folder", kPhrase, NULL) == 0, "decrypt to a folder");
    CHECK(encrypt_file("folder", "dest.bin", kPhrase) == 0, "encrypt a folder (read fails after opening)");
    CHECK(decrypt_file("folder", "dest.bin", kPhrase, NULL) == 0, "decrypt a folder (read fails after opening)");
    CHECK(decrypt_file("known.cfg", "dest.bin", NULL, NULL) == 0, "null pass phrase on a pass-phrase file");
    CHECK(encrypt_file(NULL, "dest.bin", kPhrase) == 0, "null source");
    CHECK(file_equals("dest.bin", kKept, strlen(kKept)), "destination untouched by the failures");
}

/* Lines of the log, each "<number>\tINIT CLOUD\r\n"; -1 when the file is not of that form. */
static int init_lines(const char* log_name, int* first_is_zero)
{
    size_t size = 0;
    unsigned char* log = read_file(log_name, &size);
    if (!log)
        return -1;
    int lines = 0;
    size_t at = 0;
    *first_is_zero = size >= 2 && log[0] == '0' && log[1] == '\t';
    while (at < size) {
        size_t digits = 0;
        while (at + digits < size && log[at + digits] >= '0' && log[at + digits] <= '9')
            ++digits;
        static const char text[] = "\tINIT CLOUD\r\n";
        /* For a line starting with 12, digits is 2 and the text 13 bytes, so at moves on by 15.
           The size test comes before memcmp, which keeps a cut-off last line from being read past
           the buffer. */
        if (digits == 0 || at + digits + strlen(text) > size || memcmp(log + at + digits, text, strlen(text)) != 0) {
            free(log);
            return -1;
        }
        at += digits + strlen(text);
        ++lines;
    }
    free(log);
    return lines;
}

static void check_init(void)
{
    /* A configuration whose first line is empty, written with the library itself. */
    write_file("empty-first-line.txt", "\nkey\n", 5);
    CHECK(encrypt_file("empty-first-line.txt", "empty-first-line.cfg", kPhrase) == 1, "write a configuration");

    init_c(u"");                       /* "azure.cfg" of the current folder: missing */
    init_c(NULL);
    init_c(u"missing.cfg");
    init_c(u"empty-first-line.cfg");
    /* Set beforehand, as init_lines leaves it alone when there is no log to read. */
    int first_is_zero = 0;
    /* Each of the four calls must add a line, also those with a null name or a missing file. */
    CHECK(init_lines("BrumoKey.log", &first_is_zero) == 4, "four lines \"<ms>\\tINIT CLOUD\\r\\n\" in the log");
    CHECK(first_is_zero, "the first line starts with 0 and a tab");
}

static int remove_entry(const char* path, const struct stat* st, int flag, struct FTW* ftw)
{
    (void)st;
    (void)flag;
    (void)ftw;
    /* remove() takes files and empty folders alike; a result other than 0 stops nftw, which then
       returns it. */
    return remove(path);
}

static void* load(const char* library)
{
    /* RTLD_NOW resolves the library's functions here, so a missing one fails the load and not some
       later call. */
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        exit(2);
    }
    encrypt_file = (EncryptFile1Fn)dlsym(handle, "EncryptFile1");
    decrypt_file = (DecryptFile1Fn)dlsym(handle, "DecryptFile1");
    init_c = (InitCFn)dlsym(handle, "InitC");
    if (!encrypt_file || !decrypt_file || !init_c) {
        fprintf(stderr, "the library lacks an entry point\n");
        exit(2);
    }
    return handle;
}

int main(int argc, char** argv)
{
    char library[PATH_MAX];
    /* Made absolute now, because both loads happen after the change to the work folder, where a
       relative name would no longer lead to the library. */
    if (!realpath(argc > 1 ? argv[1] : "./libBrumoKey.so", library)) {
        fprintf(stderr, "no library %s: %s\n", argc > 1 ? argv[1] : "./libBrumoKey.so", strerror(errno));
        return 2;
    }

    /* An array and not a pointer to a literal, since mkdtemp writes the real name over the X's. */
    char root[] = "/tmp/brumokey-check-XXXXXX";
    if (!mkdtemp(root))
        return 2;
    char path[PATH_MAX];
    /* The environment is set before the library is loaded, so that its settings and key pair come
       from the temporary folder and not from the user's own. setenv copies its value, which lets
       path be filled again. */
    setenv("HOME", root, 1);
    snprintf(path, sizeof path, "%s/config", root);
    setenv("XDG_CONFIG_HOME", path, 1);
    snprintf(path, sizeof path, "%s/data", root);
    setenv("XDG_DATA_HOME", path, 1);
    snprintf(path, sizeof path, "%s/config", root);
    mkdir(path, 0700);
    snprintf(path, sizeof path, "%s/config/DORMIKASTEL", root);
    mkdir(path, 0700);
    snprintf(path, sizeof path, "%s/config/DORMIKASTEL/VovEdez Sorvane.ini", root);
    /* The size is 21: 10 + 2 for the section line and 7 + 2 for the setting. */
    write_file(path, "[BrumoKey]\r\nLogOn=1\r\n", 21);
    snprintf(path, sizeof path, "%s/work", root);
    mkdir(path, 0700);
    if (chdir(path) != 0)
        return 2;

    void* handle = load(library);
    check_files();
    check_init();
    CHECK(dlclose(handle) == 0, "dlclose");

    /* Loaded again: a new library context, whose log clock starts again. */
    handle = load(library);
    round_trip("again.bin", 1234, kPhrase);
    /* With the old log gone, exactly one line is expected, and its 0 shows that the clock began
       anew. */
    remove("BrumoKey.log");
    init_c(u"missing.cfg");
    int first_is_zero = 0;
    CHECK(init_lines("BrumoKey.log", &first_is_zero) == 1 && first_is_zero, "log of the library loaded again");
    CHECK(dlclose(handle) == 0, "dlclose again");

    /* Leaves the folder before removing it. FTW_DEPTH visits contents before their folder, which
       must be empty to be removed, and FTW_PHYS keeps the walk from following symbolic links out
       of it. A failure here is printed but does not change the exit status. */
    if (chdir("/") != 0 || nftw(root, remove_entry, 16, FTW_DEPTH | FTW_PHYS) != 0)
        fprintf(stderr, "could not remove %s\n", root);
    if (failures == 0)
        printf("libBrumoKey.so: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
