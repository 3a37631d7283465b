#pragma once
// CComboDescrC: a database-filled combo box whose item texts are texts of the working
// language: the text id column of each record names the text.
#include "DAOCombo.h"

class CComboDescrC : public CDAOCombo {
    Q_OBJECT
public:
    explicit CComboDescrC(QWidget* parent = nullptr);

protected:
    Variant GetRecordText(const Variant& keyValue) override;
};
