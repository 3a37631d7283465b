#pragma once
// Writes enciphered cloud configurations for the tests of the cloud code.
#include <QByteArray>
#include <QString>

namespace fcs::test {

// The bytes of "azure.cfg" holding `plaintext` under `passPhrase`.
QByteArray EncipherCloudConfig(const QByteArray& plaintext, const QByteArray& passPhrase);

// Writes "azure.cfg" into the current folder.
void WriteCloudConfig(const QByteArray& plaintext, const QByteArray& passPhrase);

} // namespace fcs::test
