/*
 * Runs the window that exports journal entries to an accounting program. Entrar() loads the saved
 * settings into the boxes and shows it; Aceptar() gathers the boxes into one Campos, has them
 * checked, asks before replacing a file, exports and reports the outcome. A refusal keeps the
 * window open with the focus on the box to mend; other endings save the settings and close it. The
 * checks and the writing belong to the asientos functions, while this code deals with boxes and
 * messages.
 */
#include "money/informes/frmConta.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/boton_fecha.h"
#include "core/dialogos/frmRuta2.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Typed text is bound: codes are cut to 12 in the entries anyway, a path
// past what a folder can hold is no path.
constexpr int kLargoCodigo = 50;
// Longer than any box for a code needs, as the path includes its folders.
constexpr int kLargoRuta = 1024;

}  // namespace

frmConta::frmConta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConta"));
    setWindowTitle(QStringLiteral("Exportación asientos contables"));
    aspectoFichas::fondo(this);
    txtCompras = aspectoFichas::caja(this, "txtCompras", kLargoCodigo);
    txtIvaSop = aspectoFichas::caja(this, "txtIvaSop", kLargoCodigo);
    txtVentas = aspectoFichas::caja(this, "txtVentas", kLargoCodigo);
    txtIvaRep = aspectoFichas::caja(this, "txtIvaRep", kLargoCodigo);
    txtCaja = aspectoFichas::caja(this, "txtCaja", kLargoCodigo);
    txtNumeracion = aspectoFichas::caja(this, "txtNumeracion", 20);
    txtFechaIni = aspectoFichas::caja(this, "txtFechaIni", 10);
    txtFechaFin = aspectoFichas::caja(this, "txtFechaFin", 10);
    txtRuta = aspectoFichas::caja(this, "txtRuta", kLargoRuta);
    Command1 = new QPushButton(QStringLiteral("Ruta Fichero a Exportar:"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    // Like the calendar buttons: Enter and Tab go from box to box.
    Command1->setFocusPolicy(Qt::NoFocus);
    Option1 = new QRadioButton(QStringLiteral("Exportar en formato Access"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Radio buttons of one parent exclude each other by themselves, so no button group is needed.
    // Neither is checked here, a state campos() has to resolve.
    Option2 = new QRadioButton(QStringLiteral("Exportar en formato ContaPlus"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    cmdOk = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    Command7 = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    auto* rejilla = new QGridLayout;
    int fila = 0;
    // Puts a caption and its box on one row, the box across two columns, and moves `fila` on. The
    // step is in the last call because both must use the same row.
    auto anade = [&](const QString& texto, QLineEdit* c) {
        rejilla->addWidget(aspectoFichas::etiqueta(this, texto, c), fila, 0);
        rejilla->addWidget(c, fila++, 1, 1, 2);
    };
    anade(QStringLiteral("Código subcta. compras de mercaderías:"), txtCompras);
    anade(QStringLiteral("Código contrapartida Iva soportado:"), txtIvaSop);
    anade(QStringLiteral("Código subcta. ventas de mercaderías:"), txtVentas);
    anade(QStringLiteral("Código contrapartida Iva repercutido:"), txtIvaRep);
    anade(QStringLiteral("Código subcta. caja:"), txtCaja);
    anade(QStringLiteral("Comienzo numeración asientos:"), txtNumeracion);
    rejilla->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Exportar los movimientos comprendidos entre las "
                                                                    "fechas:")),
                       fila++, 0, 1, 3);
    // Like the helper above, but the box leaves the third column to its calendar button, so `fila`
    // advances with the button.
    auto fecha = [&](const QString& texto, QLineEdit* c, const QString& boton) {
        rejilla->addWidget(aspectoFichas::etiqueta(this, texto, c), fila, 0);
        rejilla->addWidget(c, fila, 1);
        rejilla->addWidget(tallerUi::botonFecha(this, boton, c), fila++, 2);
    };
    fecha(QStringLiteral("Fecha Inicial:"), txtFechaIni, QStringLiteral("Picture6"));
    fecha(QStringLiteral("Fecha Final:"), txtFechaFin, QStringLiteral("Picture1"));
    // The button stands where the other rows have their caption, since its text names the box
    // beside it.
    rejilla->addWidget(Command1, fila, 0);
    rejilla->addWidget(txtRuta, fila++, 1, 1, 2);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(Option1);
    opciones->addWidget(Option2);
    opciones->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(opciones);
    todo->addLayout(aspectoDialogo::filaBotones({cmdOk, Command7}));
    setMinimumWidth(aspectoFichas::px(7800));
    // The order is spelled out so that Tab follows the rows from the codes to the path and then
    // the two formats.
    setTabOrder(txtCompras, txtIvaSop);
    setTabOrder(txtIvaSop, txtVentas);
    setTabOrder(txtVentas, txtIvaRep);
    setTabOrder(txtIvaRep, txtCaja);
    setTabOrder(txtCaja, txtNumeracion);
    setTabOrder(txtNumeracion, txtFechaIni);
    setTabOrder(txtFechaIni, txtFechaFin);
    setTabOrder(txtFechaFin, txtRuta);
    setTabOrder(txtRuta, Option1);
    setTabOrder(Option1, Option2);

    // The slot's bool is lost on a click; it matters to code that calls Aceptar() directly.
    connect(cmdOk, &QPushButton::clicked, this, &frmConta::Aceptar);
    connect(Command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(Command1, &QPushButton::clicked, this, &frmConta::eligeRuta);
}

void frmConta::Entrar() {
    frmConta& w = ui::ventana<frmConta>();
    // Settings are read again on every entry, so codes and path go back to what is saved.
    // Lee_Configuracion() does not touch the number, the dates or the format.
    w.Lee_Configuracion();
    aspectoFichas::presenta(&w);
    w.txtCompras->setFocus();
}

void frmConta::Lee_Configuracion() {
    // A data folder that cannot take the file still opens the window with
    // the defaults; the accept says so if it cannot save them either.
    (void)asientos::AjustesConta::creaSiFalta();
    // How the reading went is kept in m_lecturaConta, because Graba_Configuracion() passes it on
    // when saving.
    const asientos::AjustesConta a = asientos::AjustesConta::carga(&m_lecturaConta);
    // A reading problem is told but does not stop the window: the boxes are filled with whatever
    // carga() returned.
    if (!m_lecturaConta.ok())
        ui::dialogos().mensaje(m_lecturaConta.aviso(), ui::Icono::Aviso);
    txtCompras->setText(a.cuentas.compras);
    txtIvaSop->setText(a.cuentas.ivaSoportado);
    txtVentas->setText(a.cuentas.ventas);
    txtIvaRep->setText(a.cuentas.ivaRepercutido);
    txtCaja->setText(a.cuentas.caja);
    txtRuta->setText(a.ruta);
}

asientos::Campos frmConta::campos() const {
    asientos::Campos c;
    // The list is positional: it must follow the order in which the accounts are declared, or
    // codes would land in the wrong account without a compile error.
    c.ajustes.cuentas = {txtCompras->text(), txtIvaSop->text(), txtVentas->text(), txtIvaRep->text(), txtCaja->text()};
    c.ajustes.ruta = txtRuta->text();
    c.numeracion = txtNumeracion->text();
    c.fechaIni = txtFechaIni->text();
    c.fechaFin = txtFechaFin->text();
    // With neither option chosen the result is ContaPlus, the same default that Campos has.
    c.destino = Option1->isChecked() ? asientos::Destino::Access : asientos::Destino::ContaPlus;
    return c;
}

// Translates the field named in a refusal into the widget that gets the focus, which keeps the
// asientos functions free of widgets. A new Campo value needs its case here.
QWidget* frmConta::caja(asientos::Campo campo) const {
    using asientos::Campo;
    switch (campo) {
    case Campo::Compras: return txtCompras;
    case Campo::IvaSop: return txtIvaSop;
    case Campo::Ventas: return txtVentas;
    case Campo::IvaRep: return txtIvaRep;
    case Campo::Caja: return txtCaja;
    case Campo::FechaIni: return txtFechaIni;
    case Campo::FechaFin: return txtFechaFin;
    case Campo::Numeracion: return txtNumeracion;
    case Campo::Ruta: return txtRuta;
    // Invoices that do not fit the diary lead to the Access option, the format without those fixed
    // widths.
    case Campo::Formato: return Option1;
    }
    return txtCompras;
}

// True means the window was closed, even if the export failed or was declined; false means it
// stays open for a correction.
bool frmConta::Aceptar() {
    // Taken once, so the checks, the export and the saved settings all work from the same values.
    const asientos::Campos c = campos();
    if (const std::optional<asientos::Aviso> a = asientos::Comprueba_Datos(c)) {
        ui::dialogos().mensaje(a->texto, ui::Icono::Aviso);
        caja(a->campo)->setFocus();
        // Leaves before anything is saved, so settings that did not pass the checks are not
        // stored.
        return false;
    }
    // The same resolved path goes to the question and to the export, so the file asked about is
    // the file replaced.
    const QString ruta = asientos::rutaExportacion(c.ajustes.ruta);
    // The old file stays until the new one is whole, whatever the answer.
    if (QFileInfo::exists(ruta) && !ui::dialogos().preguntaNo(asientos::kYaExiste)) {
        // Answering no gives up the export but not the typed settings, which have passed the
        // checks and are saved before closing.
        Graba_Configuracion(c.ajustes);
        ui::cierra(this);
        return true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const asientos::Exportacion x = asientos::Exporta_Asientos(c, ruta);
    // Restored before any message opens, so the dialogs do not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    switch (x.estado) {
    case asientos::Exportacion::Estado::Rechazada:
        // `aviso` can be read without a test because a refusal is built with one.
        ui::dialogos().mensaje(x.aviso->texto, ui::Icono::Aviso);
        caja(x.aviso->campo)->setFocus();
        return false;
    case asientos::Exportacion::Estado::Fallida:
        // A failed export still goes on to save the settings and close, as a successful one does;
        // only the message differs.
        ui::dialogos().mensaje(x.resultado.completo(), ui::Icono::Error);
        break;
    case asientos::Exportacion::Estado::Hecha:
        ui::dialogos().mensaje(asientos::kExito, ui::Icono::Informacion);
        break;
    }
    Graba_Configuracion(c.ajustes);
    ui::cierra(this);
    return true;
}

void frmConta::Graba_Configuracion(const asientos::AjustesConta& a) {
    // Failing to save is told but not returned, so the caller closes the window all the same.
    if (!a.guarda(&m_lecturaConta))
        ui::dialogos().mensaje(QStringLiteral("No se pudo guardar la configuración de la exportación (%1).")
                                   .arg(asientos::kFicheroAjustes),
                               ui::Icono::Error);
}

void frmConta::eligeRuta() {
    // A cancelled choice keeps the path in the box.
    if (const QString elegida = frmRuta2::Elige(); !elegida.isEmpty())
        txtRuta->setText(elegida);
}
