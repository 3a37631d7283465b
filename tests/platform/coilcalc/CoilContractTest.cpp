// The C contract of the coil library: what it writes into the output record, its types,
// and the code it reports for each invalid or missing input.
#include "CoilTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace coiltest;

namespace {

bool isEmpty(const CoilValue& v)
{
    static const CoilValue empty{};
    return std::memcmp(&v, &empty, sizeof v) == 0;
}

} // namespace

TEST(CoilContract, InitialisationSucceedsAndMayBeRepeated)
{
    EXPECT_NE(InitCoilVUNA(), 0);
    EXPECT_NE(InitCoilVUNA(), 0);
}

TEST(CoilContract, SuccessWritesDoublesIntoTheResultSlotsAndEmptiesTheRest)
{
    const CoilOutput out = calculate(referenceCoil());
    ASSERT_NE(out.ok, 0);
    for (int i = 0; i <= 28; ++i) {
        EXPECT_EQ(out.slots[i].vt, VT_R8) << "slot " << i;
        EXPECT_EQ(out.slots[i].reserved1 | out.slots[i].reserved2 | out.slots[i].reserved3, 0) << "slot " << i;
        EXPECT_TRUE(std::isfinite(out[i])) << "slot " << i;
    }
    for (int i = 29; i < 100; ++i)
        EXPECT_TRUE(isEmpty(out.slots[i])) << "slot " << i;
    EXPECT_EQ(out[24], 0.0);
    EXPECT_EQ(out[25], 3.0);
    EXPECT_GT(out[0], 0.0);
    EXPECT_DOUBLE_EQ(out[5], 12.0);
    EXPECT_DOUBLE_EQ(out[7], out[6] / 1000.0);
    EXPECT_NEAR(out[1] + out[3], out[0], 1e-12);
    EXPECT_NEAR(out[22], out[1] / out[0], 1e-12);
}

TEST(CoilContract, WaterFlowModeReportsTheGivenFlowAndKeepsRowsWithTheirFraction)
{
    CoilRecord record = fanCoil(2.5, 8, 560, 2, 700);
    const CoilOutput out = calculate(withWaterFlow(record, 480.0));
    ASSERT_NE(out.ok, 0);
    EXPECT_EQ(out[6], 480.0);
    EXPECT_EQ(out[7], 0.48);
    EXPECT_EQ(out[25], 2.5);
    EXPECT_GT(out[5], 7.0);
}

TEST(CoilContract, TheFixedValuesOfTheProgramAndTheDerivedRowValueAreNotUsed)
{
    const CoilOutput reference = calculate(referenceCoil());
    CoilRecord record = referenceCoil();
    for (int i : {8, 9, 20, 35, 37, 41, 53})
        record[i] = 17.25;
    const CoilOutput out = calculate(record);
    ASSERT_NE(out.ok, 0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(std::memcmp(&out.slots[i], &reference.slots[i], sizeof(CoilValue)), 0) << "slot " << i;
}

struct InvalidInput {
    const char* what;
    int index;
    double value;
    int code;
};

void PrintTo(const InvalidInput& c, std::ostream* os) { *os << c.what; }

class CoilInvalidInput : public testing::TestWithParam<InvalidInput> {};

TEST_P(CoilInvalidInput, FailsWithItsCodeAndEmptiesEveryOtherSlot)
{
    const InvalidInput& c = GetParam();
    CoilRecord record = referenceCoil();
    record[c.index] = c.value;
    const CoilOutput out = calculate(record);
    EXPECT_EQ(out.ok, 0);
    EXPECT_EQ(out.slots[24].vt, VT_R8);
    EXPECT_EQ(out.errorCode(), c.code);
    for (int i = 0; i < 100; ++i) {
        if (i != 24) {
            EXPECT_TRUE(isEmpty(out.slots[i])) << "slot " << i;
        }
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(EachInput, CoilInvalidInput,
    testing::Values(InvalidInput{"coil type missing", 16, 0, 10000}, InvalidInput{"coil type unknown", 16, 7, 10001},
        InvalidInput{"evaporator", 16, 2, 10018}, InvalidInput{"condenser", 16, 3, 10018},
        InvalidInput{"tubes missing", 1, 0, 10002}, InvalidInput{"tubes too many", 1, 101, 10003},
        InvalidInput{"tubes fractional", 1, 7.5, 10003}, InvalidInput{"length missing", 2, 0, 10004},
        InvalidInput{"length too short", 2, 20, 10005}, InvalidInput{"length too long", 2, 7000, 10005},
        InvalidInput{"fin pitch missing", 3, 0, 10006}, InvalidInput{"fin pitch too small", 3, 0.5, 10007},
        InvalidInput{"fin pitch too large", 3, 9, 10007},
        InvalidInput{"fin pitch outside the geometry", 3, 5.0, 10039},
        InvalidInput{"rows missing", 0, 0, 10029}, InvalidInput{"rows below one", 0, 0.5, 10039},
        InvalidInput{"rows beyond the geometry", 0, 9, 10039}, InvalidInput{"circuits missing", 4, 0, 10030},
        InvalidInput{"more circuits than tubes", 4, 25, 10028}, InvalidInput{"geometry missing", 5, 0, 10027},
        InvalidInput{"geometry unknown", 5, 9, 10028}, InvalidInput{"fin material unknown", 38, 5, 10034},
        InvalidInput{"fin too thin", 42, 0.05, 10034}, InvalidInput{"fin too thick", 42, 0.4, 10034},
        InvalidInput{"tube material unknown", 40, 4, 10035}, InvalidInput{"tube wall too thin", 43, 0.1, 10035},
        InvalidInput{"tube wall too thick", 43, 2.5, 10035},
        InvalidInput{"air temperature too low", 13, -45, 10008},
        InvalidInput{"air temperature too high", 13, 85, 10008},
        InvalidInput{"air temperature not a number", 13, kNaN, 10008},
        InvalidInput{"humidity missing", 14, kNaN, 10009}, InvalidInput{"humidity negative", 14, -1, 10010},
        InvalidInput{"humidity above 100", 14, 101, 10010}, InvalidInput{"air flow missing", 15, 0, 10011},
        InvalidInput{"air flow negative", 15, -100, 10012},
        InvalidInput{"air faster than 6 m/s over the face", 15, 6.05 * 0.112 * 3600, 10012},
        InvalidInput{"absurd air flow", 15, 1e9, 10012},
        InvalidInput{"glycol share without liquid type", 28, 30, 10013},
        InvalidInput{"liquid type unknown", 27, 3, 10014},
        InvalidInput{"liquid type negative", 27, -1, 10014},
        InvalidInput{"water inlet frozen", 17, -2, 10016},
        InvalidInput{"water inlet too hot", 17, 170, 10021},
        InvalidInput{"water inlet below range", 17, -35, 10021},
        InvalidInput{"outlet equal to inlet", 18, 7, 10022},
        InvalidInput{"outlet beyond range", 18, 165, 10022},
        InvalidInput{"outlet frozen", 18, -1, 10017},
        InvalidInput{"outlet unreachable", 18, 27.5, 10022},
        InvalidInput{"negative water flow", 19, -5, 10023},
        InvalidInput{"water faster than 3 m/s in the tubes", 19, 1330, 10023},
        InvalidInput{"absurd water flow", 19, 1e12, 10023},
        InvalidInput{"outlet needing water faster than 3 m/s", 18, 7.2, 10022},
        InvalidInput{"no flow and no outlet temperature", 18, 0, 10023}),
    [](const testing::TestParamInfo<InvalidInput>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(CoilContract, GlycolCombinationsAreChecked)
{
    CoilRecord record = referenceCoil();
    record[27] = 1;
    record[28] = 70;
    EXPECT_EQ(calculate(record).errorCode(), 10015);
    record[28] = -5;
    EXPECT_EQ(calculate(record).errorCode(), 10015);
    // 30 % ethylene glycol freezes near -14 degC: -10 degC is liquid, -16 degC is not.
    record[28] = 30;
    record[17] = -10;
    record[18] = 10;
    EXPECT_NE(calculate(record).ok, 0);
    record[17] = -16;
    EXPECT_EQ(calculate(record).errorCode(), 10016);
}

TEST(CoilContract, SeasonFollowsTheWaterAndRefusesAirOnTheWrongSide)
{
    CoilRecord record = referenceCoil();
    record[13] = 6.0; // cooling (outlet above inlet) with air colder than the water
    EXPECT_EQ(calculate(record).errorCode(), 10019);

    atHeatingRating(record);
    record[13] = 50.0; // heating with air warmer than the water
    EXPECT_EQ(calculate(record).errorCode(), 10020);

    atHeatingRating(record);
    const CoilOutput heating = calculate(withWaterFlow(record, 600));
    ASSERT_NE(heating.ok, 0);
    EXPECT_GT(heating[0], 0.0);
    EXPECT_GT(heating[2], 20.0);
    EXPECT_LT(heating[5], 45.0);

    record[17] = 20.0; // water at the air temperature: nothing to exchange
    EXPECT_EQ(calculate(record).errorCode(), 10019);
}

// The reference coil: face 0.112 m2, two circuits of 8.82 mm tubes (1320 l/h at 3 m/s).
TEST(CoilContract, AirAndWaterAtTheirLimitsAreAccepted)
{
    CoilRecord record = referenceCoil();
    record[15] = 6.0 * 0.112 * 3600;
    const CoilOutput out = calculate(withWaterFlow(record, 1310));
    ASSERT_NE(out.ok, 0) << "code " << out.errorCode();
    EXPECT_NEAR(out[12], 6.0, 1e-9);
    EXPECT_GT(out[13], 2.9);
    EXPECT_LE(out[13], 3.0);
}

TEST(CoilContract, AFailureAfterASuccessLeavesNoStaleResult)
{
    CoilOutput out = calculate(referenceCoil());
    ASSERT_NE(out.ok, 0);
    CoilRecord bad = referenceCoil();
    bad[15] = 0;
    const int32_t ok = CalculateCoil(bad.values.data(), out.slots.data(), nullptr);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(out.errorCode(), 10011);
    EXPECT_TRUE(isEmpty(out.slots[0]));
    EXPECT_TRUE(isEmpty(out.slots[6]));
}
