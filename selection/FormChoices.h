#pragma once
// What the input form shows that the selection file's own fields hold only converted, or
// not at all: the unit the minimum capacity is typed in, the air and water entries as typed
// with the temperature units chosen beside them, the summer humidity mode and the winter
// water mode. The file carries them in its first reserved text, which every reader of the
// format reads and writes back as it is; the numeric fields keep the meaning those readers
// give them (the minimum capacity in kW, temperatures in °C, humidities as relative
// humidity). A reader that does not know the choices may change those fields: choices that
// no longer match the fields they were written with are then left out when the file opens.
#include "ConditionEntries.h"

#include <QString>
#include <array>
#include <cstdint>

class SelectionContents;

struct FormChoices {
    // The unit m_dMinCapacity is typed in: its id in the units table and its factor (watts
    // in one unit). Id -1: none recorded, and m_dMinCapacity is in kW.
    int32_t capacityUnitId = -1;
    double capacityFactor = 0.0;
    // The air and water entries as typed and the ids of the temperature units chosen beside
    // them (summer air, summer water, winter air, winter water). Not known: the entries are
    // the document's conditions (°C, relative humidity).
    bool entriesKnown = false;
    ConditionEntries entries;
    std::array<int32_t, 4> temperatureUnitIds{-1, -1, -1, -1};
};

// The minimum capacity `typed` in the unit of `factor` watts, in kW as the file stores it.
double MinimumCapacityKw(double typed, double factor);

// The first reserved text that carries the document's choices with the field values they
// stand for; empty when no choice is recorded.
QString FormChoicesText(const SelectionContents& doc);
// The document's minimum capacity as the file stores it: in kW.
double StoredMinimumCapacity(const SelectionContents& doc);
// After a file was read into `doc`: the choices of its first reserved text that match the
// fields read (the minimum capacity goes back into its unit, the two modes into their
// members). Anything else keeps the values of a new selection.
void TakeFormChoices(SelectionContents& doc);
