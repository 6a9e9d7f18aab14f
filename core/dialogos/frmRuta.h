#pragma once
// frmRuta2's twin for the sales import: the same "Selección de Archivo",
// whose accepted path goes back to the caller (the import writes it into
// its path box) rather than into frmRuta2's state; a cancel gives nothing.
//
// Shown through ui::dialogos().modal("frmRuta", ...): a test answers the
// path (empty for a cancel).

#include "core/dialogos/frmRuta2.h"

class frmRuta : public frmRuta2 {
    Q_OBJECT
public:
    explicit frmRuta(QWidget* padre = nullptr);

    // The file accepted, "" after a cancel; frmRuta2's Ruta is left as it was.
    static QString Elige(const QString& patron = QString());
};
