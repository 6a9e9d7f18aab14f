#include "core/dialogos/frmRuta.h"

#include "core/dialogos/modal_unico.h"

frmRuta::frmRuta(QWidget* padre) : frmRuta2(padre) { setObjectName(QStringLiteral("frmRuta")); }

QString frmRuta::Elige(const QString& patron) {
    // The window shares frmRuta2's accept, which notes the path in that
    // window's state: the twin puts the old value back.
    const QString anterior = frmRuta2::estado().Ruta;
    const QVariant r =
        modalUnico::muestra<frmRuta>(QStringLiteral("frmRuta"), [&patron](frmRuta& w) { w.prepara(patron); });
    frmRuta2::estado().Ruta = anterior;
    return r.toString();
}
