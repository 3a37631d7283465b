// The form's choices in the selection file: the fields keep their layout and the meaning an
// earlier reader gives them; the choices ride in the first reserved text and come back only
// while the fields still match them.
#include "SelectionContents.h"

#include <gtest/gtest.h>
#include <QtEndian>
#include <cstring>
#include <functional>

namespace {

using S = SelectionContents;

// Where a reader that knows nothing of the choices finds a field: after two integers and
// the three reserved texts (field 3 of any length, fields 4 and 5 empty).
struct FieldOffsets {
    qsizetype reserved1Text = 0;   // the characters of field 3
    qsizetype reserved1Chars = 0;
    qsizetype afterTexts = 0;      // field 6
    qsizetype minCapacity = 0;     // field 13
    qsizetype summerAirTemp = 0;   // field 15
};

FieldOffsets OffsetsIn(const QByteArray& file)
{
    // Field 3: 0xFF 0xFFFE, a one-byte length (below 255) or 0xFF and a 16-bit length.
    const auto length = static_cast<uint8_t>(file.at(11));
    const qsizetype textStart = length == 0xFF ? 14 : 12;
    const qsizetype chars = length == 0xFF ? qFromLittleEndian<uint16_t>(file.constData() + 12) : length;
    FieldOffsets o;
    o.reserved1Text = textStart;
    o.reserved1Chars = chars;
    o.afterTexts = textStart + 2 * chars + 4 + 4;
    o.minCapacity = o.afterTexts + 8 + 8 + 5 * 4;
    o.summerAirTemp = o.minCapacity + 8 + 4;
    return o;
}

double DoubleAt(const QByteArray& file, qsizetype offset)
{
    double d = 0.0;
    std::memcpy(&d, file.constData() + offset, sizeof d);
    return d;
}

void SetDoubleAt(QByteArray& file, qsizetype offset, double d)
{
    std::memcpy(file.data() + offset, &d, sizeof d);
}

// A selection as the form leaves it: 2500 W typed as minimum, wet-bulb humidity, the summer
// air in kelvin, the winter water taking the flow of the cooling.
S ChosenSelection()
{
    S s;
    s.m_dMinCapacity = 2500.0;
    s.m_formChoices.capacityUnitId = 60;
    s.m_formChoices.capacityFactor = 1.0;
    s.m_formChoices.entriesKnown = true;
    s.m_formChoices.entries = {303.15, 21.5, 7.0, 12.0, 20.0, 80.0, 45.0, 40.0};
    s.m_formChoices.temperatureUnitIds = {2, 1, 1, 1};
    s.m_nSummerHumidityMode = 2;
    s.m_nWinterWaterMode = 1;
    // The conditions as a save converts them.
    s.m_dSummerAirTemp = 30.0;
    s.m_dSummerHumidity = 46.9071740292261;
    s.m_dWinterWaterIn = 45.0;
    return s;
}

TEST(FormChoices, TheFieldsKeepTheirLayoutAndMeaningForAReaderThatDoesNotKnowThem)
{
    S source = ChosenSelection();
    const QByteArray file = WriteSelectionFile(source);
    const FieldOffsets at = OffsetsIn(file);

    // The minimum in kW, the conditions in °C, where every reader of the format looks.
    EXPECT_EQ(DoubleAt(file, at.minCapacity), 2.5);
    EXPECT_EQ(DoubleAt(file, at.summerAirTemp), 30.0);
    // The choices are a text in the first reserved field, which such a reader writes back.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + at.reserved1Text), at.reserved1Chars);
    EXPECT_TRUE(text.startsWith(QStringLiteral("form=1;capacity=60 1 2500;"))) << text.toStdString();
    // Everything after the reserved texts is where a file without choices has it.
    S plain = source;
    plain.m_formChoices = {};
    plain.m_dMinCapacity = 2.5;
    const QByteArray plainFile = WriteSelectionFile(plain);
    EXPECT_EQ(file.mid(at.afterTexts), plainFile.mid(OffsetsIn(plainFile).afterTexts));
}

TEST(FormChoices, ComeBackWithTheFileThatRecordsThem)
{
    S source = ChosenSelection();
    const QByteArray file = WriteSelectionFile(source);
    const auto back = ReadSelectionFile(file);
    EXPECT_EQ(back->m_dMinCapacity, 2500.0);
    EXPECT_EQ(back->m_formChoices.capacityUnitId, 60);
    EXPECT_EQ(back->m_formChoices.capacityFactor, 1.0);
    EXPECT_TRUE(back->m_formChoices.entriesKnown);
    EXPECT_EQ(back->m_formChoices.entries, source.m_formChoices.entries);
    EXPECT_EQ(back->m_formChoices.temperatureUnitIds, source.m_formChoices.temperatureUnitIds);
    EXPECT_EQ(back->m_nSummerHumidityMode, 2);
    EXPECT_EQ(back->m_nWinterWaterMode, 1);
    EXPECT_EQ(back->m_dSummerHumidity, 46.9071740292261);
    EXPECT_EQ(WriteSelectionFile(*back), file);

    // A minimum typed in kW is stored exactly as typed (this one would not survive a
    // multiplication by 1000 and a division by 1000).
    S kilowatts;
    kilowatts.m_dMinCapacity = 1.2078074580690412;
    kilowatts.m_formChoices.capacityUnitId = 62;
    kilowatts.m_formChoices.capacityFactor = 1000.0;
    const QByteArray kwFile = WriteSelectionFile(kilowatts);
    EXPECT_EQ(DoubleAt(kwFile, OffsetsIn(kwFile).minCapacity), 1.2078074580690412);
    EXPECT_EQ(ReadSelectionFile(kwFile)->m_formChoices.capacityUnitId, 62);
}

TEST(FormChoices, ChoicesThatNoLongerMatchTheirFieldsAreLeftOut)
{
    const QByteArray file = WriteSelectionFile(*std::make_unique<S>(ChosenSelection()));
    const FieldOffsets at = OffsetsIn(file);

    // An earlier reader changed the minimum (in kW): it opens in kW; the entries still match.
    QByteArray minimumChanged = file;
    SetDoubleAt(minimumChanged, at.minCapacity, 3.25);
    const auto a = ReadSelectionFile(minimumChanged);
    EXPECT_EQ(a->m_dMinCapacity, 3.25);
    EXPECT_EQ(a->m_formChoices.capacityUnitId, -1);
    EXPECT_TRUE(a->m_formChoices.entriesKnown);
    EXPECT_EQ(a->m_nWinterWaterMode, 1);
    // Written again, the minimum stays in kW and the stale unit is gone.
    const QByteArray again = WriteSelectionFile(*a);
    EXPECT_EQ(DoubleAt(again, OffsetsIn(again).minCapacity), 3.25);
    EXPECT_EQ(ReadSelectionFile(again)->m_formChoices.capacityUnitId, -1);

    // An earlier reader calculated with other conditions: the entries, units and modes are
    // left out; the minimum keeps its unit.
    QByteArray conditionsChanged = file;
    SetDoubleAt(conditionsChanged, at.summerAirTemp, 26.0);
    const auto b = ReadSelectionFile(conditionsChanged);
    EXPECT_FALSE(b->m_formChoices.entriesKnown);
    EXPECT_EQ(b->m_nSummerHumidityMode, 2);
    EXPECT_EQ(b->m_nWinterWaterMode, 0);
    EXPECT_EQ(b->m_dSummerAirTemp, 26.0);
    EXPECT_EQ(b->m_dMinCapacity, 2500.0);
    EXPECT_EQ(b->m_formChoices.capacityUnitId, 60);
}

TEST(FormChoices, AReservedTextThatIsNoChoicesIsKeptAsItWas)
{
    const std::function<void(S&)> texts[] = {
        [](S& s) { s.m_strReserved1 = QStringLiteral("note"); },
        [](S& s) { s.m_strReserved1 = QStringLiteral("form=2;capacity=60 1 2500"); },
        [](S& s) { s.m_strReserved1 = QStringLiteral("form=1;capacity=60 1 x"); },
        [](S& s) { s.m_strReserved1 = QStringLiteral("form=1;capacity=60 -1 2500"); },
        [](S& s) { s.m_strReserved1 = QStringLiteral("form=1;entries=1 2 3;units=1 1 1 1;modes=2 0"); },
    };
    for (const auto& make : texts) {
        S source;
        source.m_dMinCapacity = 2.5;
        make(source);
        const QByteArray file = WriteSelectionFile(source);
        const auto back = ReadSelectionFile(file);
        EXPECT_EQ(back->m_dMinCapacity, 2.5) << source.m_strReserved1.toStdString();
        EXPECT_EQ(back->m_formChoices.capacityUnitId, -1) << source.m_strReserved1.toStdString();
        EXPECT_FALSE(back->m_formChoices.entriesKnown) << source.m_strReserved1.toStdString();
        EXPECT_EQ(WriteSelectionFile(*back), file) << source.m_strReserved1.toStdString();
    }
}

} // namespace
