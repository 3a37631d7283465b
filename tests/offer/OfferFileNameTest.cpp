/*
 * Checks that OfferFileNameProblem gives an empty text for an offer number that can name a file,
 * and otherwise a text saying why not.
 */
#include "OfferFileName.h"

#include <gtest/gtest.h>

TEST(OfferFileName, AcceptsNumbersThatNameOneFile)
{
    for (const char* number : {"1", "2024-117", "Offerta 5 rev.2", "a..", "5.", "àè"})
        EXPECT_TRUE(OfferFileNameProblem(QString::fromUtf8(number)).isEmpty()) << number;
}

TEST(OfferFileName, RefusesNumbersThatReachAnotherFolderOrCannotNameAFile)
{
    for (const char* number : {"", ".", "..", "../x", "..\\x", "a/b", "a\\b", "/abs", "a\tb", "a\nb"}) {
        const QString problem = OfferFileNameProblem(QString::fromUtf8(number));
        EXPECT_FALSE(problem.isEmpty()) << number;
    }
    // The text must quote the refused number.
    EXPECT_TRUE(OfferFileNameProblem(QStringLiteral("../x")).contains(QStringLiteral("../x")));
}

TEST(OfferFileName, RefusesNumbersThatWouldMakeHiddenFiles)
{
    // The leading dot decides: "..a" is refused here, while "a.." is accepted above.
    for (const char* number : {".5", ".2024-117", "..a"}) {
        const QString problem = OfferFileNameProblem(QString::fromUtf8(number));
        EXPECT_TRUE(problem.contains(QStringLiteral("hidden"))) << number << ": " << problem.toStdString();
    }
}
