#pragma once
// The chosen-models page as the program makes it: tab 1 of a selection's input form on the
// sample catalogue, next to the results page. Positions are made as the user makes them:
// results of a calculation ticked and added on the results page.
#include "CResultTabView.h"
#include "ResultsPageFixture.h"

#include <QStringList>
#include <vector>

namespace fcs::test {

// A chosen model of the sample catalogue: coil, model, version and number of pipes.
struct ChosenModel {
    const char* name;
    int coilId;
    int modelId;
    int versionId;
    int pipes;
};

class ChosenPageTest : public ResultsPageTest {
protected:
    ChosenPageTest();

    CResultTabView& chosen() const;
    CResultGrid& models() const { return chosen().modelsGrid(); }
    CResultGrid& accessories() const { return chosen().accessoriesGrid(); }

    // For each model, in order, the results of a calculation for its version (speeds 1 and
    // 2) ticked and added on the results page; then, unless `show` is false, the chosen-models
    // page is shown (hint 1226).
    void addPositions(const std::vector<ChosenModel>& chosenModels, bool show = true);
    void showPage();
    // The price database becomes a copy of the sample one changed by `sql`.
    void changePriceDatabase(const char* sql);

    // The user selects the models row of position p, or ticks the accessories row `code`.
    void selectPosition(int p);
    void tick(const QString& code);
    // The user ends an in-place edit of a cell.
    static void edit(CResultGrid& grid, fw::GridRow& row, int column, const QVariant& value);
    fw::GridRow* accessoryRow(const QString& code) const;
    fw::GridRow* modelRow(int p) const;

    // Column `column` of every accessories row, in the order added.
    QStringList accessoryTexts(int column) const;
    // Accessory code and quantity of every line of position p, in order.
    std::vector<std::pair<QString, int>> linesOf(int p) const;
    // The accessory codes of the ticked rows, in the order added.
    QStringList tickedCodes() const;
};

} // namespace fcs::test
