/*
 * Swaps a control's caption for the working-language text, passing its present caption as the
 * fallback.
 */
#include "FormText.h"

#include "Language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

QString FormText(int textId, const QString& resourceText)
{
    return IsWorkingLanguageLoaded() ? WorkingLanguageText(textId) : resourceText;
}

void SetControlText(QWidget* control, int textId)
{
    // qobject_cast gives null for a null or unrelated pointer, so such a control passes all three
    // branches untouched.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(FormText(textId, button->text()));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(FormText(textId, label->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(FormText(textId, group->title()));
}
