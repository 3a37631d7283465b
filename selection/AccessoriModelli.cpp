#include "AccessoriModelli.h"

void AccessoriModelli::Serialize(fw::Archive& ar)
{
    ar.Exchange(m_nAccessoryQuantity);
    ar.Exchange(m_nModelQuantity);
    ar.Exchange(m_nPosition);
    ar.Exchange(m_strAccessoryCode);
    ar.Exchange(m_strAccessoryText);
    ar.Exchange(m_strModelText);
    ar.Exchange(m_nCoilId);
    ar.Exchange(m_strDescription);
    ar.Exchange(m_nVersionId);
    ar.Exchange(m_nAccessoryId);
    ar.Exchange(m_dPrice);
    ar.Exchange(m_strModelName);
}
