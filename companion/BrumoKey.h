/* The companion library BrumoKey (libBrumoKey.so): its three C entry points.
 *
 * Texts:
 *  - Narrow arguments (file names, pass phrase) are NUL-terminated bytes, used unchanged:
 *    file names go to the file system as given, the pass phrase is hashed over its bytes
 *    (without the terminator).
 *  - The wide argument of InitC is NUL-terminated UTF-16: the code units of a Windows wide
 *    string. It becomes a file name in the locale's encoding; a surrogate without its
 *    partner gives a name that cannot be opened.
 *  - A null pointer is an empty text; a null pass phrase selects the key-blob form.
 * The caller owns every argument: the library keeps and frees none and returns no text or
 * memory. On 64-bit Linux there is one calling convention, so the Windows cdecl and stdcall
 * entries are plain C functions here.
 *
 * Last-error text: a failure is recorded as the library's last-error text, which nothing
 * returns; the result says whether the call succeeded. The file functions may be called from
 * two threads at once; InitC calls are serialised.
 */
#ifndef BRUMOKEY_H
#define BRUMOKEY_H

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

#define BRUMOKEY_API __attribute__((visibility("default")))

/* Enciphers the file `source` into the file `destination` (they may be one file).
 * With a pass phrase: the format of the cloud configuration "azure.cfg" (RC4 keyed with the
 * MD5 digest of the pass phrase, no header, as long as the source). Without one (NULL): the
 * key-blob form, a random 128-bit file key enciphered for the current user with the user's
 * RSA key pair ($XDG_DATA_HOME/DORMIKASTEL/, made on first use), then the data; only this
 * user can decipher it.
 * Returns 1 when all output was written, 0 on any failure; the destination is replaced only
 * on success, and is untouched on failure. The destination is private to its owner: made
 * with mode 0600, or, when it existed, keeping its permissions less any beyond 0600. */
BRUMOKEY_API int EncryptFile1(const char* source, const char* destination, const char* passPhrase);

/* Deciphers what EncryptFile1 wrote (same pass phrase, or NULL for the key-blob form) into
 * `destination`. With a non-null `memoryFlag` the destination is not opened: the deciphered
 * bytes are made in memory and wiped, handed to nobody (a check that the file deciphers).
 * A wrong pass phrase is not detected: the output is unreadable.
 * Returns 1 when all output was written, 0 on any failure (destination as for EncryptFile1). */
BRUMOKEY_API int DecryptFile1(const char* source, const char* destination, const char* passPhrase,
                              const void* memoryFlag);

/* Writes "INIT CLOUD" to the library's log and starts the library's cloud manager from the
 * enciphered cloud configuration `configurationPath` ("azure.cfg" of the current folder when
 * NULL or empty): the account it names goes to the manager's storage clients and, when the
 * computer is on line, the account's tables are listed. Returns when done (within the cloud
 * start-up budget of 5 seconds); failures are kept as the manager's last-error text. */
BRUMOKEY_API void InitC(const char16_t* configurationPath);

#ifdef __cplusplus
}
#endif

#endif /* BRUMOKEY_H */
