#include "FormText.h"

#include "Language.h"

QString FormText(int textId, const QString& resourceText)
{
    return g_Language.IsLoaded() ? g_Language.GetText(textId) : resourceText;
}
