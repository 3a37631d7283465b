// The fuzzer's seed files are valid selection files, so the fuzzer starts from inputs
// that reach every part of the reader.
#include "SelectionContents.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

TEST(SeedCorpus, EverySeedIsAValidSelectionFile)
{
    const QDir corpus(QStringLiteral(FCS_FUZZ_CORPUS_DIR));
    const QStringList seeds = corpus.entryList(QDir::Files);
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString& name : seeds) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_NO_THROW(ReadSelectionFile(f.readAll())) << name.toStdString();
    }
}

} // namespace
