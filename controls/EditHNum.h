#pragma once
// CEditHNum: a numeric CEditH. Only digits, backspace and the minus sign can be typed; a
// comma arrives as a point, and a point only when decimals are allowed.
#include "EditH.h"

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    void SetDecimalsAllowed(bool allowed) { m_decimalsAllowed = allowed; }
    // Set by a typed point (or, with decimals allowed, a minus sign); cleared on focus loss.
    bool DecimalPartTyped() const { return m_decimalPart; }

protected:
    void HandleKey(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool AcceptsCharacter(QChar c);

    bool m_decimalPart = false;
    int m_decimalLimit = 3;
    int m_decimalsTyped = 0;   // compared with the limit; nothing counts decimals yet
    bool m_decimalsAllowed = false;
};
