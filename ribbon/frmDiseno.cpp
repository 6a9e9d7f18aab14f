/*
 * Reads, asks for and stores which front end the main window uses. The diseno functions turn the
 * one-line settings file into a value and back; the dialog lets the user change it.
 * Diseno_Moderno() tests the screen width, then the file, and goes on to Elige_Diseno() when there
 * is no file. Elige_Diseno() puts the stored value into the shared estado(), prepara() selects the
 * option from it, and Graba_Diseno() changes it once the file is written.
 */
#include "ribbon/frmDiseno.h"

#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace diseno {

namespace {

// The key under which lee() gets the value and grabaEn() sets it; both must match the declared
// line.
const QString kCampoDiseno = QStringLiteral("Tipo de menús");

// One line: 1 the ribbon, 0 the classic menus, as a printed number.
const ficheros::DeclaracionAjustes& declaracion() {
    // Built on first use and shared by reading and writing, so both follow the same layout and the
    // range 0 to 1.
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::LineaDeclarada l{kCampoDiseno, ficheros::TipoAjuste::Entero, qlonglong(0), 0, 1};
        l.impreso = true;
        return ficheros::DeclaracionAjustes{kFicheroDiseno, {l}};
    }();
    return d;
}

}  // namespace

Leido lee() {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracion(), Basico::Ruta_Fichero(kFicheroDiseno));
    // An empty `valor` is not the same as 0: Diseno_Moderno() takes it as "not chosen yet" and
    // asks.
    if (!r.existe)
        return {};
    // Unreadable, or out of its range: 0, the classic menus, with why.
    return {r.error ? 0 : r.valores.entero(kCampoDiseno), r.aviso()};
}

std::optional<QString> grabaEn(const QString& ruta, int valor) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoDiseno, qlonglong(valor));
    return ficheros::grabaAjustes(declaracion(), v, ruta);
}

bool graba(int valor, QString* motivo) {
    const QString ruta = Basico::Ruta_Fichero(kFicheroDiseno);
    // grabaEn() gives back a reason on failure, so an empty result means written. Its text is not
    // passed on; the one for the user is worked out below, first from the file itself, then from
    // its folder.
    if (!grabaEn(ruta, valor))
        return true;
    if (motivo) {
        QString m;
        if (const std::optional<QString> raro = ficheros::noEsFicheroNormal(ruta))
            *motivo = *raro;
        else
            *motivo = ficheros::puedeEscribirEn(QFileInfo(ruta).absolutePath(), &m) ? QStringLiteral("no se pudo escribir")
                                                                                    : m;
    }
    return false;
}

}  // namespace diseno

namespace {

// A small main window: with the ribbon's tabs and band, or with a menu bar
// and a button bar.
QPixmap muestraDiseno(bool cinta) {
    // A fixed 300 x 130 sketch, not a picture of the real window.
    QPixmap p(300, 130);
    p.fill(QColor(128, 128, 128));
    QPainter g(&p);
    g.fillRect(QRect(0, 0, 300, 14), QColor(0, 0, 128));
    g.setPen(Qt::white);
    g.drawText(QRect(4, 0, 200, 14), Qt::AlignVCenter, QStringLiteral("Ostrevane"));
    if (cinta) {
        g.fillRect(QRect(0, 14, 300, 46), Qt::white);
        // The first tab has the band's colour, so it looks selected. The sixth ends at 4 + 200 +
        // 36 = 240, inside the band of 250, which leaves room for the dark block at 252.
        for (int i = 0; i < 6; ++i)
            g.fillRect(QRect(4 + i * 40, 16, 36, 8), i == 0 ? QColor(128, 128, 255) : QColor(230, 230, 255));
        g.fillRect(QRect(0, 24, 250, 36), QColor(128, 128, 255));
        for (int i = 0; i < 8; ++i)
            g.fillRect(QRect(6 + i * 30, 27, 24, 26), QColor(192, 192, 255));
        g.fillRect(QRect(252, 16, 46, 42), QColor(0, 0, 64));
    } else {
        g.fillRect(QRect(0, 14, 300, 12), QColor(212, 208, 200));
        g.setPen(Qt::black);
        QFont f = g.font();
        f.setPixelSize(9);
        g.setFont(f);
        g.drawText(QRect(4, 14, 296, 12), Qt::AlignVCenter, QStringLiteral("Ventas  Compras  Caja  Ficheros  Listados"));
        g.fillRect(QRect(0, 26, 300, 20), QColor(192, 192, 192));
        for (int i = 0; i < 12; ++i)
            g.fillRect(QRect(4 + i * 20, 29, 16, 14), QColor(230, 230, 230));
    }
    return p;
}

}  // namespace

frmDiseno::frmDiseno(QWidget* padre) : DialogoEnter(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmDiseno"));
    setWindowTitle(QStringLiteral("Tipo de menús"));
    aspectoDialogo::marcoFijo(this);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSize(9);
    letra.setBold(true);
    setFont(letra);

    auto* cabecera = new QLabel(QStringLiteral("SELECCIONE EL TIPO DE MENÚS QUE DESEA UTILIZAR:"), this);
    cabecera->setAlignment(Qt::AlignCenter);
    cabecera->setAutoFillBackground(true);
    QPalette pc = cabecera->palette();
    pc.setColor(QPalette::Window, QColor(128, 128, 255));
    pc.setColor(QPalette::WindowText, Qt::white);
    cabecera->setPalette(pc);
    cabecera->setMinimumHeight(30);

    m_moderno = new QRadioButton(QStringLiteral("Nuevo diseño de menús:"), this);
    m_moderno->setObjectName(QStringLiteral("Option1"));
    m_clasico = new QRadioButton(QStringLiteral("Diseño clásico:"), this);
    m_clasico->setObjectName(QStringLiteral("Option2"));
    // The group lets just one option be checked, which is why Graba_Diseno() needs to look at only
    // one of them.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(m_moderno);
    grupo->addButton(m_clasico);
    auto* dibujoModerno = new QLabel(this);
    dibujoModerno->setPixmap(muestraDiseno(true));
    auto* dibujoClasico = new QLabel(this);
    dibujoClasico->setPixmap(muestraDiseno(false));
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);

    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("pctAceptar"));
    m_salir = aspectoDialogo::salir(this, QStringLiteral("pctSalir"));
    connect(m_aceptar, &QPushButton::clicked, this, &frmDiseno::Graba_Diseno);
    // Leaving this way does not touch m_grabado, so respuesta() stays invalid.
    connect(m_salir, &QPushButton::clicked, this, &QDialog::reject);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(cabecera);
    todo->addWidget(m_moderno);
    todo->addWidget(dibujoModerno, 0, Qt::AlignHCenter);
    todo->addWidget(m_clasico);
    todo->addWidget(dibujoClasico, 0, Qt::AlignHCenter);
    todo->addWidget(linea);
    todo->addLayout(aspectoDialogo::filaBotones({m_aceptar, m_salir}));
}

// One record for the whole run: it outlives the window, so Elige_Diseno() can still read the
// choice after the dialog has closed.
frmDisenoEstado& frmDiseno::estado() {
    static frmDisenoEstado e;
    return e;
}

void frmDiseno::prepara() {
    // Emptied before showing, so that an earlier accept is not taken for an answer to this one.
    m_grabado = QVariant();
    (estado().iDiseno == 1 ? m_moderno : m_clasico)->setChecked(true);
    (estado().iDiseno == 1 ? m_moderno : m_clasico)->setFocus();
}

void frmDiseno::keyPressEvent(QKeyEvent* e) {
    // Enter keys that reach the window save at once and stop here; other keys keep the handling of
    // DialogoEnter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Graba_Diseno();
        return;
    }
    DialogoEnter::keyPressEvent(e);
}

void frmDiseno::Graba_Diseno() {
    const int valor = m_clasico->isChecked() ? 0 : 1;
    QString motivo;
    // The file goes first: on failure neither estado() nor m_grabado changes, so they do not claim
    // a design that was not stored.
    if (!diseno::graba(valor, &motivo)) {
        ui::dialogos().mensaje(QStringLiteral("No se ha podido guardar %1: %2").arg(kFicheroDiseno, motivo),
                               ui::Icono::Error);
        return;
    }
    estado().iDiseno = valor;
    m_grabado = valor;
    accept();
}

bool frmDiseno::Diseno_Moderno(int anchoPantalla) {
    // At 15 twips a pixel the limit is 1024 pixels; a screen of exactly that width passes. Below
    // it the file is not even read.
    if (anchoPantalla < kAnchoMinimoCinta)
        return false;
    const diseno::Leido v = diseno::lee();
    if (!v.valor)
        return Elige_Diseno();
    // An unreadable value comes as 0 with a warning: the user sees why, and the result is the
    // classic menus.
    if (!v.aviso.isEmpty())
        ui::dialogos().mensaje(v.aviso, ui::Icono::Aviso);
    return *v.valor == 1;
}

bool frmDiseno::Elige_Diseno() {
    const diseno::Leido leido = diseno::lee();
    // With no file the ribbon is preselected. Esc then returns true but writes nothing, so the
    // question comes back at the next start.
    estado().iDiseno = leido.valor.value_or(1);
    const QVariant r = modalUnico::muestra<frmDiseno>(QStringLiteral("frmDiseno"), [](frmDiseno& w) { w.prepara(); });
    if (r.isValid()) {
        // A scripted answer stands for an accept of that design.
        QString motivo;
        // After an accept in the window iDiseno already equals the answer, and nothing more is
        // written if the file was good. With 0 stored, a scripted 1 differs and is written here. A
        // file that was missing or gave a warning is written in either case.
        if (r.toInt() != estado().iDiseno || !leido.valor || !leido.aviso.isEmpty())
            if (diseno::graba(r.toInt() == 1 ? 1 : 0, &motivo))
                estado().iDiseno = r.toInt() == 1 ? 1 : 0;
    }
    return estado().iDiseno == 1;
}
