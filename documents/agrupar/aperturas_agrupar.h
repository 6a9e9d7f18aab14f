#pragma once
// The openers of grouping into invoices ("mnuPasFac"), the invoices
// printed in series ("mnuIFacSer") and the sales import (kAbreImportacion,
// which no menu entry shows); called once at start-up.

#include <QString>

namespace aperturasAgrupar {

inline const QString kAbreImportacion = QStringLiteral("frmImpVen");

void registraAperturasAgrupar();

}  // namespace aperturasAgrupar
