#pragma once
// The controls of a dialog or a form, each registered under its numeric id, with the data
// exchange between the controls and the values they show:
//
//     auto* edit = registerControl(1124, new QLineEdit(this));
//     registerRadioGroup({1143, 1144});
//     ...
//     void DoDataExchange(fw::DataExchange& dx) override
//     {
//         fw::DDX_Text(dx, 1124, m_dSummerAirTemp);
//         fw::DDX_Radio(dx, 1143, doc.m_nSeasonRadio);
//     }
//     ...
//     if (!UpdateData())   // controls -> members; a refused entry was already prompted
//         return;
#include <QWidget>
#include <map>
#include <vector>

namespace fw {

class DataExchange;

class NumberedControls {
public:
    virtual ~NumberedControls() = default;

    // The control registered under `id`, or null.
    QWidget* control(int id) const;
    template <class W>
    W* controlAs(int id) const
    {
        return qobject_cast<W*>(control(id));
    }

    // The radio buttons of the group that starts with `firstId`, in index order; null when
    // no group starts there.
    const std::vector<int>* radioGroup(int firstId) const;

    // Data exchange. With saveAndValidate the controls are read into the members: an entry
    // that is refused gives the framework's prompt, the focus goes to its field, the rest
    // of the exchange is skipped and the result is false. Without it the members are put
    // into the controls.
    bool UpdateData(bool saveAndValidate = true);

protected:
    // Registers a control under its id and returns it. A label shows its text as plain text
    // (a label meant to show a link sets its rich text format after).
    template <class W>
    W* registerControl(int id, W* widget)
    {
        addControl(id, widget);
        return widget;
    }
    // The radio buttons `ids` (already registered, with one parent) form one group, whose
    // value is the index of the checked button in `ids`.
    void registerRadioGroup(std::vector<int> ids);

    // The bindings between controls and members, for both directions.
    virtual void DoDataExchange(DataExchange& dx);

private:
    void addControl(int id, QWidget* widget);

    std::map<int, QWidget*> m_controls;
    std::map<int, std::vector<int>> m_radioGroups;
};

} // namespace fw
