#pragma once
// The user's key-exchange key pair of the file exports' key-blob form: an RSA key pair of
// 2048 bits, made on first use and kept in the user's private data folder,
// $XDG_DATA_HOME/DORMIKASTEL/BrumoKey-exchange-key.pem (folder made with mode 0700, file
// 0600; PEM, PKCS#8). A file key enciphered with its public key can be deciphered only
// with this user's file.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct evp_pkey_st;

class UserKeyPair {
public:
    ~UserKeyPair();
    UserKeyPair(const UserKeyPair&) = delete;
    UserKeyPair& operator=(const UserKeyPair&) = delete;

    // The file of the key pair in the current user's data folder.
    static QString FilePath();
    // The stored pair; nothing when there is none or it cannot be read.
    static std::unique_ptr<UserKeyPair> Open();
    // The stored pair, made and stored first when there is none; nothing when it can be
    // neither read nor made. Two processes making it at once end with one pair.
    static std::unique_ptr<UserKeyPair> OpenOrCreate();

    // RSA PKCS#1 v1.5 with the public key; nothing on failure.
    std::optional<QByteArray> Encrypt(const QByteArray& plain) const;
    // RSA PKCS#1 v1.5 with the private key; nothing when the ciphertext was not made for
    // this pair (or is damaged).
    std::optional<QByteArray> Decrypt(const QByteArray& ciphertext) const;

private:
    explicit UserKeyPair(evp_pkey_st* key) : m_key(key) {}
    static std::unique_ptr<UserKeyPair> Create(const QString& path);
    std::optional<QByteArray> Transform(const QByteArray& input, bool deciphering) const;

    evp_pkey_st* m_key;
};
