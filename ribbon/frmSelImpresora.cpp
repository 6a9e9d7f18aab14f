/*
 * Lets the user pick a printer or the PDF preview from a list of coloured rows, and carries the
 * choice to the ribbon and the main window's output box. Selecciona_Impresora() fills estado()
 * before the window is shown, because prepara() takes heading and marked row from it.
 */
#include "ribbon/frmSelImpresora.h"

#include "core/basico/salida_impresora.h"
#include "core/dialogos/modal_unico.h"
#include "core/principal/MDIPrinc.h"
#include "platform/printer/impresora_actual.h"
#include "ribbon/cinta.h"

#include <QComboBox>
#include <QCoreApplication>

frmSelImpresora::frmSelImpresora(QWidget* padre)
    : filas::VentanaFilas(QStringLiteral("frmSelImpresora"), forma(), padre) {}

frmSelImpresoraEstado& frmSelImpresora::estado() {
    static frmSelImpresoraEstado e;
    return e;
}

const filas::Forma& frmSelImpresora::forma() {
    static const filas::Forma f{6825, 120, 6495, 770, 20, 1080, 160, 5415, 375, 140, 20, 690, 735, true};
    return f;
}

QStringList frmSelImpresora::salidas() {
    // The preview entry heads the list, so there is a row to choose even with no printer
    // installed.
    return QStringList{kVistaPreviaPdf} + impresion::impresora().impresoras();
}

void frmSelImpresora::prepara() {
    std::vector<filas::Fila> l;
    for (const QString& s : salidas()) {
        // The current output is written in red, the others in blue; a name that is not in the list
        // marks no row.
        const QColor tinta = s == estado().Nombre_Impresora ? QColor(255, 0, 0) : QColor(0, 0, 255);
        l.push_back({s, s, QColor(192, 192, 255), tinta, true});
    }
    ponFilas(estado().Encabezado, l);
}

QString frmSelImpresora::Selecciona_Impresora(const QString& Impresora_Defecto) {
    estado().Encabezado = QStringLiteral("Selección de impresora");
    estado().Nombre_Impresora = Impresora_Defecto;
    const QVariant r =
        modalUnico::muestra<frmSelImpresora>(QStringLiteral("frmSelImpresora"), [](frmSelImpresora& w) { w.prepara(); });
    // Without an answer, or with an empty one, Impresora_Defecto stays, as set above.
    if (r.isValid() && !r.toString().isEmpty())
        estado().Nombre_Impresora = r.toString();
    const QString nombre = estado().Nombre_Impresora;
    cinta::fijaImpresora(nombre);
    // The preview and PDF route is the output choice's "Vista Previa"; a
    // name the choice does not hold leaves it as it was.
    if (QComboBox* c = principal().cmbImpresora()) {
        const int i = c->findText(nombre == kVistaPreviaPdf ? salidaImpresora::kVistaPrevia : nombre);
        if (i >= 0)
            c->setCurrentIndex(i);
    }
    QCoreApplication::processEvents();
    return nombre;
}
