# The sources of the file exports' work (FileCrypt.h): the files, the key blob and the user's
# key pair. Qt Core, OpenSSL and the cipher of the cloud configuration only, so the fuzz build
# compiles them as they are.
set(FCS_FILE_CRYPT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FileCrypt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PosixFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleKeyBlob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserKeyPair.cpp)
