#pragma once
// The positions of an offer in the selection: position p is entry p of m_chosenNames; the
// records of m_chosenCooling and m_chosenHeating whose slot 97 is p and the accessory
// lines whose position is p belong to it.
#include <QString>

class AccessoriModelli;
class COILMULTIRESULT;
class SelectionContents;

namespace ChosenSlot {
enum : int {
    ModelId = 95,
    CoilId = 93,
    VersionId = 96,
    Position = 97,
    Price = 98,
    Pipes = 99,
};
}

// The first chosen cooling record of position p (with coil `coilId` when that is given);
// null when there is none.
const COILMULTIRESULT* FirstRecordOfPosition(const SelectionContents& s, int p);
const COILMULTIRESULT* RecordOfPositionAndCoil(const SelectionContents& s, int p, int coilId);

// The first accessory line of the coil and version; null when there is none.
const AccessoriModelli* FirstLineOfModel(const SelectionContents& s, int coilId, int versionId);

// Removes position p (a valid index of m_chosenNames): its name, its records in both
// chosen lists and its lines; the later positions move down by one.
void RemovePosition(SelectionContents& s, int p);

// True when an accessory row whose list of model ids is `modelList` applies to model
// `modelId`: the list contains the id as text, or "99" (every model), anywhere.
bool AccessoryFitsModel(const QString& modelList, int modelId);
