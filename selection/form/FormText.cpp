#include "FormText.h"

#include "Language.h"

QString FormText(int textId, const QString& resourceText)
{
    return IsWorkingLanguageLoaded() ? WorkingLanguageText(textId) : resourceText;
}
