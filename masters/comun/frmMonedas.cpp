/*
 * Builds and runs the modal window for the currency's name, symbol and numbers of decimals, and
 * offers the start-up load of the currency values. The state that links loading and saving is
 * m_lectura: carga() records there how the file was read, and graba() passes it on to the save, so
 * a load must come before a save. Accepting writes the file, but the values the running program
 * uses are refreshed only when they had not come from a file. The window is deleted after each
 * use.
 */
#include "masters/comun/frmMonedas.h"

#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_ajustes.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kAyuda = QStringLiteral(
    "Decimales en artículos: número de decimales con los que desea trabajar por línea de Factura o Documento."
    "Decimales en totales de Factura: número de decimales con los que desea trabajar en los totales finales de la "
    "Factura o Documento.");

// The pattern takes at most two digits before the decimal sign, so the whole part stays between 0
// and 99. An empty box passes it too. The validator is a child of the box and goes with it.
QLineEdit* cajaDecimales(QWidget* padre, const char* nombre) {
    QLineEdit* c = aspectoFichas::cajaSimple(padre, nombre);
    c->setFixedWidth(40);
    // A count of decimals, read as its leading number (monedas::leeDecimales):
    // letters are kept out, so nothing typed turns into 0 unseen, but a
    // decimal sign goes in as typed, so "2,5" is read as 2 and never has its
    // digits run together into 25.
    c->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}([.,][0-9]*)?")), c));
    c->setAlignment(Qt::AlignRight);
    return c;
}

}  // namespace

frmMonedas::frmMonedas(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setWindowTitle(QStringLiteral("Monedas"));
    aspectoDialogo::fondoAzulVioleta(this);

    auto* moneda = new QGroupBox(QStringLiteral("Moneda"), this);
    auto* gm = new QGridLayout(moneda);
    auto* titulo = new QLabel(QStringLiteral("Moneda:"), moneda);
    gm->addWidget(titulo, 0, 0, 1, 2);
    m_nombre = aspectoFichas::cajaSimple(moneda, "txtNombre");
    m_nombre->setFixedWidth(160);
    m_simbolo = aspectoFichas::cajaSimple(moneda, "txtSimbolo");
    m_simbolo->setFixedWidth(60);
    gm->addWidget(new QLabel(QStringLiteral("Nombre:"), moneda), 1, 0);
    gm->addWidget(m_nombre, 1, 1);
    gm->addWidget(new QLabel(QStringLiteral("Símbolo:"), moneda), 2, 0);
    gm->addWidget(m_simbolo, 2, 1, Qt::AlignLeft);

    auto* decimales = new QGroupBox(QStringLiteral("Decimales"), this);
    auto* gd = new QGridLayout(decimales);
    m_decArticulos = cajaDecimales(decimales, "txtDecArticulos");
    m_decTotales = cajaDecimales(decimales, "txtDecTotales");
    gd->addWidget(m_decArticulos, 0, 0);
    gd->addWidget(new QLabel(QStringLiteral("decimales en artículos"), decimales), 0, 1);
    gd->addWidget(m_decTotales, 1, 0);
    gd->addWidget(new QLabel(QStringLiteral("decimales en totales de la factura"), decimales), 1, 1);
    gd->setRowStretch(2, 1);

    auto* marcos = new QHBoxLayout;
    marcos->addWidget(moneda);
    marcos->addWidget(decimales);

    auto* tituloAyuda = new QLabel(QStringLiteral("AYUDA PARA FIJAR LOS DECIMALES."), this);
    QFont negrita = tituloAyuda->font();
    negrita.setBold(true);
    tituloAyuda->setFont(negrita);
    auto* ayuda = new QLabel(kAyuda, this);
    ayuda->setObjectName(QStringLiteral("lblAyuda"));
    ayuda->setWordWrap(true);
    ayuda->setFixedWidth(460);

    const aspecto::Botones botones = aspecto::botonesAceptarCerrar(this);
    connect(botones.aceptar, &QPushButton::clicked, this, [this] { graba(); });
    connect(botones.cerrar, &QPushButton::clicked, this, [this] { close(); });

    auto* v = new QVBoxLayout(this);
    v->addLayout(marcos);
    v->addWidget(tituloAyuda);
    v->addWidget(ayuda);
    v->addLayout(botones.fila);
    aspecto::tamanoFijo(this);

    // Needs the boxes made above, and fills m_lectura for a later save. It may show a warning
    // while the window is still being built.
    carga();
}

// Gives false without opening anything when the file is there but cannot be read. Otherwise the
// answer is true only if graba() reached accept(); closing the window or a failed save followed by
// closing gives false.
bool frmMonedas::Entrar() {
    // The accept writes the whole file: one that is there but unreadable
    // would be replaced by the defaults.
    if (!ui::ficherosLegibles(nullptr, {Basico::Ruta_Fichero(monedas::kFicheroMonedas)}))
        return false;
    return ui::dialogos()
        .modal(QStringLiteral("Monedas"),
               [] {
                   frmMonedas& w = ui::ventana<frmMonedas>();
                   // Reads the file again after the constructor's own load, so the boxes and
                   // m_lectura both describe the latest reading.
                   w.carga();
                   // Kept in a local because the window is gone by the time the value is returned.
                   const bool grabado = w.exec() == QDialog::Accepted;
                   delete &w;  // loaded anew for each use
                   return QVariant(grabado);
               })
        .toBool();
}

// Works without a window: the reading's outcome goes into a local, not into m_lectura, and serves
// only for the warning.
void frmMonedas::Establece_Valores() {
    ficheros::LecturaAjustes leida;
    monedas::Establece_Valores(&leida);
    if (!leida.ok())
        ui::dialogos().mensaje(leida.aviso(), ui::Icono::Aviso);
}

void frmMonedas::carga() {
    monedas::AjustesMonedas a;
    // Two answers come back from one reading: m_lectura.ok() decides whether a warning is shown,
    // and the returned value whether the defaults replace what was read. They are tested apart, so
    // defaults can be offered without a warning.
    const bool leido = a.carga(&m_lectura);
    if (!m_lectura.ok())
        ui::dialogos().mensaje(m_lectura.aviso(), ui::Icono::Aviso);
    if (!leido) {
        a = monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"),
                                                 monedas::kDecimalesDefecto, monedas::kDecimalesDefecto);
    }
    // Only the values of currency 1 are shown; a second currency that differed in the file is not
    // seen here and is replaced on saving.
    m_nombre->setText(a.nombre1);
    m_simbolo->setText(a.simbolo1);
    m_decArticulos->setText(QString::number(a.decimalesArticulo1));
    m_decTotales->setText(QString::number(a.decimalesTotales1));
}

// The decimals go through monedas::leeDecimales and not a plain conversion, so a text such as
// "2,5" counts as 2.
monedas::AjustesMonedas frmMonedas::ajustes() const {
    return monedas::AjustesMonedas::deUnaMoneda(m_nombre->text(), m_simbolo->text(),
                                                monedas::leeDecimales(m_decArticulos->text()),
                                                monedas::leeDecimales(m_decTotales->text()));
}

void frmMonedas::graba() {
    // Asked before the save, so that it tells how the values in use were obtained earlier and not
    // what the new file holds.
    const bool sinValores = !monedas::valoresDeFichero();
    // On failure the window stays open with the boxes as typed, and the values in use are not
    // touched.
    if (!ajustes().guarda(&m_lectura)) {
        ui::dialogos().mensaje(
            QStringLiteral("No se ha podido guardar la configuración de monedas (%1).").arg(monedas::kFicheroMonedas),
            ui::Icono::Error);
        return;
    }
    // After a start with no file, the values just saved are put to use at once. When they did come
    // from a file, changing 2 decimals to 3 writes 3, but the running program goes on with 2.
    if (sinValores)
        monedas::Establece_Valores();
    accept();
}
