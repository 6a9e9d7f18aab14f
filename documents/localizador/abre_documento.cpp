/*
 * Points the shared state of the document window at a stored document and brings the window up so
 * that its activation loads it. Nothing is touched until dejaSitio agrees to give up the open
 * document.
 */
#include "documents/localizador/abre_documento.h"

#include "core/basico/filas.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace abreDocumento {

bool abre(const Peticion& p) {
    if (!frmUniversal::dejaSitio(p.pregunta))
        return false;
    documentos::EstadoUniversal& e = frmUniversal::estado();
    e.preparaMenu(p.tipo, p.ano);
    e.Corrector = p.Corrector;
    e.documento.Corrector = p.Corrector;
    e.Mostrando = 0;
    frmUniversal& w = ui::ventana<frmUniversal>();
    w.setWindowTitle(p.caption);
    // The series first, while the window renumbers nothing on a change;
    // then the first activation shows the stored document.
    w.Impon_Serie(p.serie);
    e.ID_Actual = p.numero;
    w.cabecera().txtNumero->setText(QString::number(p.numero));
    w.show();
    ui::marcoFijo(&w, true);
    Basico::Centra_Formulario(&w);
    w.activateWindow();
    if (p.tipo == documentos::Tipo::Ped)
        w.disenoProveedor();
    e.Mostrando = -1;
    // Lets the pending events, the activation among them, run while Mostrando is still -1; it must
    // not go back to 0 before they are handled.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    e.Mostrando = 0;
    return true;
}

}  // namespace abreDocumento
