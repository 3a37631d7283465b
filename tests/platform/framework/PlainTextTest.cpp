// Texts that come from users, files and other programs are shown as they are, also when they
// look like markup: in message boxes and in the labels of forms.
#include "DesktopServices.h"
#include "FormView.h"
#include "ModalDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

const QString kLooksLikeMarkup =
    QStringLiteral("Offer <b>12</b> saved in <a href=\"https://example.invalid/\">here</a><br>/tmp/<i>x</i>.pdf");

// What the label shows, as a screen reader reads it.
QString ShownText(QLabel& label)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class LabelForm : public fw::FormView {
public:
    LabelForm() : fw::FormView(501) { registerControl(1103, new QLabel(formArea())); }
};

} // namespace

TEST(PlainText, MessageBoxShowsMarkupLiterally)
{
    fw::DesktopMessageService messages;
    fcs::test::RunModal<QMessageBox>([&] { messages.messageBox(kLooksLikeMarkup, QString(), fw::MB_OK | fw::MB_ICONERROR); },
                                     [](QMessageBox& box) {
                                         auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                                         EXPECT_NE(label, nullptr);
                                         EXPECT_EQ(label ? ShownText(*label) : QString(), kLooksLikeMarkup);
                                         box.accept();
                                     });
}

TEST(PlainText, FormLabelShowsMarkupLiterally)
{
    LabelForm form;
    auto* label = form.controlAs<QLabel>(1103);
    ASSERT_NE(label, nullptr);
    label->setText(kLooksLikeMarkup);
    EXPECT_EQ(ShownText(*label), kLooksLikeMarkup);
}
