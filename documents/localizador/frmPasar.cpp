/*
 * Asks what kind of document the shown one should be passed to, then creates, saves and opens that
 * document, or hands the source to the receipts hook. Entrar repeats two steps until one settles
 * the matter: a modal box that only yields a text, and Confirma_Paso, which checks that text and
 * does the pass once the box is gone. pasaADocumento builds the new document apart from the
 * window's state and has it shown only after the save has succeeded. The steps share
 * frmUniversal::estado(), so they need an open document window.
 */
#include "documents/localizador/frmPasar.h"

#include "core/ajustes/frmConfGral.h"
#include "core/basico/estado.h"
#include "core/datos/reloj.h"
#include "core/datos/titulo.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/localizador/abre_documento.h"
#include "documents/localizador/pasar_documento.h"
#include "documents/numeracion/contadores.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using documentos::Tipo;

frmPasar::frmPasar(const QStringList& destinos, const QString& texto, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmPasar"));
    setWindowTitle(QStringLiteral("Pasar a"));
    aspectoFichas::fondo(this);
    auto* etiqueta = new QLabel(QStringLiteral("Pasar a:"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    m_cmbPasar = new QComboBox(this);
    m_cmbPasar->setObjectName(QStringLiteral("cmbPasar"));
    m_cmbPasar->setEditable(true);
    // Without this, Enter in an editable combo box would add the typed text to the list of
    // targets.
    m_cmbPasar->setInsertPolicy(QComboBox::NoInsert);
    m_cmbPasar->addItems(destinos);
    // Set after the items, because the first item added to an empty combo box becomes the current
    // one and puts its own text in the edit field.
    m_cmbPasar->setEditText(texto);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    m_cmbPasar->setFont(f);
    auto* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    auto* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(ok);
    botones->addWidget(cerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(etiqueta);
    todo->addWidget(m_cmbPasar);
    todo->addLayout(botones);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    // Qt tells the main Return key from the keypad's Enter, so both are registered beside F6. The
    // window context makes them accept the box whichever of its controls has the focus.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, &QDialog::accept);
    }
    setFixedSize(sizeHint().expandedTo(QSize(aspectoFichas::px(3480), aspectoFichas::px(1455))));
}

QString frmPasar::texto() const { return m_cmbPasar->currentText(); }

// The targets and the suggested text are worked out once; later turns of the loop keep the list
// and start from the refused text.
void frmPasar::Entrar() {
    if (!frmUniversal::abierta())
        return;
    const Tipo origen = frmUniversal::estado().documento.tipo;
    const QStringList lista = pasar::destinos(origen);
    QString texto = pasar::preseleccion(origen, frmConfGral::Acceso_A_Documento(QStringLiteral("Fact")));
    for (;;) {
        // The captures are references to locals, so the box has to run within this call. An
        // accepted empty text is still a valid QVariant and goes on to Confirma_Paso; only closing
        // the box gives an invalid one.
        const QVariant r = ui::dialogos().modal(QStringLiteral("frmPasar"), [&lista, &texto] {
            frmPasar caja(lista, texto);
            return caja.exec() == QDialog::Accepted ? QVariant(caja.texto()) : QVariant();
        });
        if (!r.isValid())
            return;  // closed without a pass
        texto = r.toString();
        if (Confirma_Paso(texto))
            return;
        // Messages may have been shown since the last check, so the document window is looked for
        // again before the box returns.
        if (!frmUniversal::abierta())
            return;
    }
}

namespace {

// The pass into a document kind: saved with the source's link, then shown
// from the year file that holds it.
bool pasaADocumento(const pasar::Destino& d) {
    // Both references point into the window's live state and are not copies. Whatever is needed
    // from the source has to be read before abre shows the new document.
    documentos::EstadoUniversal& e = frmUniversal::estado();
    const documentos::Documento& origen = e.documento;
    const Tipo tipo = *d.tipo;
    // One above the last number of that kind and series: after 41 it proposes 42. The document is
    // later opened by the number and year that the save returns, not by this one.
    const qint64 propuesto = contadores::ultimoNumero(documentos::codigo(tipo), origen.serie) + 1;
    const int signo = pasar::signo(tipo, origen.tipo);
    const QString numeroTexto = almacen::nuevo(tipo, signo, origen.serie, propuesto).numeroTexto;
    const documentos::Documento nuevo =
        pasar::nuevoDesde(origen, tipo, Basico::hoy(), propuesto, numeroTexto, Basico::Tipos_Impuestos[1],
                          Basico::Tipos_Impuestos[2], Basico::Moneda_Trabajo);
    const pasar::Paso p = pasar::guarda(nuevo, {origen.tipo, e.ID_Actual, e.Ano_Actual, origen.serie});
    if (!p.resultado) {
        // Nothing was saved nor linked: the window keeps the source.
        ui::dialogos().mensaje(QStringLiteral("No se ha podido pasar el documento: ") + p.resultado.completo(),
                               ui::Icono::Error);
        return false;
    }
    // What the window held went into the new document, which is now
    // stored: shown again without a question.
    (void)abreDocumento::abre({tipo, signo, d.caption, p.ano, origen.serie, p.numero, false});
    ui::dialogos().mensaje(pasar::kPasado, ui::Icono::Informacion, Basico::kTituloPrograma);
    // The window is asked for again after opening, and may be absent, instead of relying on a
    // pointer from before.
    if (frmUniversal* nueva = frmUniversal::abierta())
        nueva->cabecera().cmbClientes->setFocus();
    return true;
}

}  // namespace

// False brings the box back with the same text; true ends the exchange, also after a failed save,
// whose message the user has already seen.
bool frmPasar::Confirma_Paso(const QString& texto) {
    // An empty text, or one that names no target, passes nothing.
    const std::optional<pasar::Destino> d = pasar::destino(texto);
    if (!d) {
        ui::dialogos().mensaje(pasar::kSinTipo, ui::Icono::Ninguno, Basico::kTituloPrograma);
        return false;
    }
    documentos::EstadoUniversal& e = frmUniversal::estado();
    // An ID of -1 marks a source not stored yet, which needs the user's consent; a stored one
    // passes without the question. A no returns to the box.
    if (e.ID_Actual == -1 && !ui::dialogos().pregunta(pasar::kSinGuardar, ui::kTituloAtencion, ui::Icono::Aviso))
        return false;
    // A target without a document kind is the receipt. The hook is tested before it is called, as
    // calling an empty one would throw. The success message appears only if it answers yes, but
    // all three outcomes end the exchange.
    if (!d->tipo) {
        // The link goes on the document as stored, not on the number its
        // box holds now.
        if (!pasar::enganches().pasaARecibo)
            ui::dialogos().mensaje(pasar::kSinRecibos, ui::Icono::Informacion);
        else if (pasar::enganches().pasaARecibo(e.documento, e.ID_Actual, e.Ano_Actual))
            ui::dialogos().mensaje(pasar::kPasadoARecibo, ui::Icono::Informacion, Basico::kTituloPrograma);
        return true;
    }
    (void)pasaADocumento(*d);
    return true;
}
