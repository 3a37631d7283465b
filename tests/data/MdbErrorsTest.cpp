#include "MdbErrors.h"
#include "RecordingServices.h"

#include <gtest/gtest.h>

using fcs::test::ScopedRecordingServices;

namespace {

constexpr int32_t kNoIndex = static_cast<int32_t>(0x80040E35);

TEST(MdbErrors, ErrorRecordsAreShownInOrderWithAndWithoutSqlState)
{
    ScopedRecordingServices services;
    AdoErrorInfo info;
    info.result = kNoIndex;
    info.description = "ignored while records are there";
    info.source = "ignored";
    info.records = {{kNoIndex, "No index", "Provider", "3F000"}, {5, "database is locked", "SQLite", QString()}};

    ReportAdoError(info);
    const auto& shown = services.messages->shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "\nErrorRecord:  HResult: 0x80040e35\nDescription: No index\nSQLErrorInfo: 3F000\n"
                             "Source: Provider\nFile: mradors, Line: 243\n");
    EXPECT_EQ(shown[1].text, "\nErrorRecord:  HResult: 0x00000005\nDescription: database is locked\n"
                             "Source: SQLite\nFile: mradors, Line: 243\n");
    EXPECT_EQ(shown[1].style, static_cast<unsigned>(fw::MB_OK));
}

TEST(MdbErrors, WithoutRecordsOnlyACompleteErrorInfoIsShown)
{
    ScopedRecordingServices services;
    AdoErrorInfo info;
    ReportAdoError(info);   // success
    info.result = kNoIndex;
    info.description = "Filter 100% wrong %1";
    ReportAdoError(info);   // no source
    info.source = "CMdbRecordset";
    ReportAdoError(info);

    const auto& shown = services.messages->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "\nErrorInfo:  HResult: 0x80040e35, Description: Filter 100% wrong %1\n"
                             "Source:CMdbRecordset\n File: mradors, Line: 243\n");
}

TEST(MdbErrors, AComErrorShowsItsSignedCodeCaptionedWithItsSource)
{
    ScopedRecordingServices services;
    const ComError e(kNoIndex, "No such index", "Table %1 has no index %2", "CMdbRecordset");
    ShowComError(e);
    const auto& shown = services.messages->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, " Error: -2147217867 Msg: No such index Description: Table %1 has no index %2");
    EXPECT_EQ(shown[0].caption, "CMdbRecordset");
    EXPECT_EQ(shown[0].style, static_cast<unsigned>(fw::MB_OK));
    EXPECT_STREQ(e.what(), "Table %1 has no index %2 (-2147217867)");
}

} // namespace
