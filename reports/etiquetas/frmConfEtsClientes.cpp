/*
 * Edits the paper and label sizes of client label type 1 or 2 in a modal window with a scaled
 * preview. abre checks that the type's file can be read, then carga fills m_ajustes and the six
 * boxes from it. The boxes hold plain text: valores lays them over a copy of m_ajustes, and graba
 * writes that copy and stores it back once the write succeeds. Redibuja_Etiqueta takes the label's
 * size from the live boxes but the positions and marks from m_ajustes, so carga has to run before
 * the preview can show a type's layout.
 */
#include "reports/etiquetas/frmConfEtsClientes.h"

#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"
#include "reports/etiquetas/vista_etiqueta.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

using etiquetasClientes::Linea;

// Twips to pixels at 15 twips each, rounded to the nearest: 1000 / 15 = 66.67, plus 0.5 is 67.17,
// cut to 67.
constexpr int aPx(double twips) { return int(twips / 15.0 + 0.5); }

struct CajaAjuste {
    const char* nombre;
    const char* etiqueta;
    const char* titulo;  // the box's name in its message
};
// The order matters: box k edits line k of the settings, entries 0 to 3 go in the paper frame and
// 4 and 5 in the label frame, and Redibuja_Etiqueta reads 4 as the width and 5 as the height.
const CajaAjuste kCajasAjuste[6] = {
    {"filas", "&Nº filas:", "Nº filas"},
    {"columnas", "Nº c&olumnas:", "Nº columnas"},
    {"sup_margen", "&Superior:", "Margen superior"},
    {"lat_margen", "&Lateral:", "Margen lateral"},
    {"ancho_etiqueta", "A&ncho de Etiqueta:", "Ancho de Etiqueta"},
    {"alto_etiqueta", "A&lto de Etiqueta:", "Alto de Etiqueta"},
};

}  // namespace

frmConfEtsClientes::frmConfEtsClientes(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmConfEtsClientes"));
    aspectoDialogo::marcoFijo(this);
    aspectoFichas::fondo(this);
    setFixedSize(aPx(7770), aPx(5025));

    m_vista = new QWidget(this);
    m_vista->setObjectName(QStringLiteral("Picture1"));
    // Without this a plain child widget would not fill itself with the white set in its palette
    // below.
    m_vista->setAutoFillBackground(true);
    QPalette blanco = m_vista->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    m_vista->setPalette(blanco);
    m_vista->setGeometry(aPx(120), aPx(120), aPx(3735), aPx(3015));
    m_concepto = new QLabel(QStringLiteral("Concepto:"), m_vista);
    m_concepto->setObjectName(QStringLiteral("concepto"));
    m_concepto->setGeometry(aPx(480), aPx(1680), aPx(2415), aPx(255));
    m_pvp = new QLabel(QStringLiteral("P.V.P.:"), m_vista);
    m_pvp->setObjectName(QStringLiteral("PVP"));
    m_pvp->setGeometry(aPx(480), aPx(1320), aPx(1455), aPx(255));
    // Stays hidden until Redibuja_Etiqueta finds the Check2 mark equal to 1.
    m_pvp->hide();
    m_cbarras = new QLabel(QStringLiteral("|||||||||||"), m_vista);
    m_cbarras->setObjectName(QStringLiteral("cbarras"));
    m_cbarras->setGeometry(aPx(840), aPx(240), aPx(975), aPx(660));
    m_cbarras->hide();

    auto* papel = new QGroupBox(QStringLiteral("Configuración papel:"), this);
    papel->setGeometry(aPx(3960), aPx(120), aPx(3735), aPx(3135));
    auto* dims = new QGroupBox(QStringLiteral("Dimensiones de la Etiqueta:"), this);
    dims->setGeometry(aPx(3960), aPx(3360), aPx(3735), aPx(1335));
    (new QLabel(QStringLiteral("Nº etiquetas por hoja de papel:"), papel))->setGeometry(aPx(360), aPx(360), aPx(3015), aPx(255));
    (new QLabel(QStringLiteral("Márgenes hoja de papel:"), papel))->setGeometry(aPx(360), aPx(1680), aPx(3015), aPx(255));
    const int filasPapel[4] = {720, 1200, 2040, 2520};
    for (int k = 0; k < 6; ++k) {
        QWidget* marco = k < 4 ? static_cast<QWidget*>(papel) : dims;
        QLineEdit* c = aspectoFichas::caja(marco, kCajasAjuste[k].nombre, 5);
        m_cajas[k] = c;
        QLabel* l = aspectoFichas::etiqueta(marco, QString::fromUtf8(kCajasAjuste[k].etiqueta), c);
        // The boxes stand a little right of the old design's place, so the
        // bold captions are not cut.
        if (k < 4) {
            l->setGeometry(aPx(720), aPx(filasPapel[k]), aPx(1440), aPx(255));
            c->setGeometry(aPx(2205), aPx(filasPapel[k]), aPx(1095), aPx(375));
        } else {
            const int y = k == 4 ? 360 : 840;
            l->setGeometry(aPx(120), aPx(y), aPx(2085), aPx(255));
            c->setGeometry(aPx(2205), aPx(y), aPx(1000), aPx(375));
            (new QLabel(QStringLiteral("mm."), marco))->setGeometry(aPx(3255), aPx(y), aPx(450), aPx(255));
            // Width and height alone change the preview's shape, so the four paper boxes are not
            // connected to it.
            connect(c, &QLineEdit::textChanged, this, [this] { Redibuja_Etiqueta(); });
        }
    }

    auto* aceptar = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Command1"));
    aceptar->setGeometry(aPx(120), aPx(4320), aPx(1590), aPx(510));
    connect(aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));
    salir->setGeometry(aPx(1905), aPx(4320), aPx(1590), aPx(510));
    connect(salir, &QPushButton::clicked, this, [this] { reject(); });
}

void frmConfEtsClientes::abre(int tipo) {
    // A type other than 1 is taken as 2, here as in carga, so the file checked is the one then
    // loaded.
    if (!ui::ficherosLegibles(nullptr, {Basico::rutaExistente(etiquetasClientes::fichero(tipo == 1 ? 1 : 2))}))
        return;  // the accept would write what could not be read
    (void)modalUnico::muestra<frmConfEtsClientes>(QStringLiteral("frmConfEtsClientes"),
                                                   [tipo](frmConfEtsClientes& w) { w.carga(tipo); });
}

void frmConfEtsClientes::LeeEtiqueta1() { abre(1); }
void frmConfEtsClientes::LeeEtiqueta2() { abre(2); }

void frmConfEtsClientes::carga(int tipo) {
    m_tipo = tipo == 1 ? 1 : 2;
    m_guardado = false;
    setWindowTitle(QStringLiteral("Configuración de etiquetas de clientes %1").arg(m_tipo));
    const etiquetasClientes::Lectura l = etiquetasClientes::carga(m_tipo);
    // A damaged line is named before its box shows what it reads as.
    if (!l.avisos.isEmpty())
        ui::dialogos().mensaje(l.avisos.join(u'\n'), ui::Icono::Aviso);
    // The whole set is kept, not just the six lines shown, because valores starts from it to
    // preserve the rest.
    m_ajustes = l.ajustes.normalizados();
    for (int k = 0; k < 6; ++k)
        m_cajas[k]->setText(m_ajustes.lineas[size_t(k)]);
    // Called outright because setText sends no textChanged when the text stays the same, while the
    // positions and marks just loaded may still differ.
    Redibuja_Etiqueta();
}

// Stops at the first box that fails and sets caja and aviso only then; either pointer may be null.
std::optional<etiquetasClientes::Ajustes> frmConfEtsClientes::valores(QLineEdit** caja, QString* aviso) const {
    etiquetasClientes::Ajustes a = m_ajustes;
    for (int k = 0; k < 6; ++k) {
        const QString texto = m_cajas[k]->text();
        // The parsed number serves only as a check against the signed 16-bit range: 32767 passes,
        // 40000 is refused.
        if (!vb::LeeTecleadoEntre(texto, -32768, 32767, std::nullopt)) {
            if (caja)
                *caja = m_cajas[k];
            if (aviso)
                *aviso = vb::AvisoTecleado(QString::fromUtf8(kCajasAjuste[k].titulo));
            return std::nullopt;
        }
        // Written as typed: "62.50" stays so.
        a.lineas[size_t(k)] = texto;
    }
    return a;
}

bool frmConfEtsClientes::graba(int tipo) {
    QLineEdit* caja = nullptr;
    QString aviso;
    const std::optional<etiquetasClientes::Ajustes> a = valores(&caja, &aviso);
    if (!a) {
        ui::dialogos().mensaje(aviso);
        if (caja)
            caja->setFocus();
        return false;
    }
    // guarda returns a reason when it fails, so a value here means the write did not succeed.
    // m_ajustes and m_guardado then keep their earlier state, and the boxes keep the typed text.
    if (const std::optional<QString> motivo = etiquetasClientes::guarda(tipo, *a)) {
        ui::dialogos().mensaje(etiquetasClientes::avisoEscritura(tipo, *motivo), ui::Icono::Error);
        return false;
    }
    m_ajustes = *a;
    m_guardado = true;
    return true;
}

bool frmConfEtsClientes::GrabaEtiqueta1() { return graba(1); }
bool frmConfEtsClientes::GrabaEtiqueta2() { return graba(2); }

void frmConfEtsClientes::Aceptar() {
    // carga has limited m_tipo to 1 or 2. The dialog closes only on a true result, so a refused
    // box can be corrected and accepted again.
    if (m_tipo == 1 ? GrabaEtiqueta1() : GrabaEtiqueta2())
        accept();
}

void frmConfEtsClientes::Redibuja_Etiqueta() {
    m_pvp->setVisible(m_ajustes.marca(Linea::Check2) == 1);
    m_concepto->setVisible(m_ajustes.marca(Linea::Check3) == 1);
    const std::optional<vistaEtiqueta::EscalaCaja> e =
        vistaEtiqueta::escalaCaja(vb::ValTecleado(m_cajas[4]->text()), vb::ValTecleado(m_cajas[5]->text()));
    // When the two sizes give no scale the preview keeps its last geometry, though the two
    // visibilities above have already been updated.
    if (!e)
        return;
    m_vista->setGeometry(aPx(120), aPx(120), aPx(e->tamano.width()), aPx(e->tamano.height()));
    // Moves the label's top-left corner; its pixel size stays as the constructor set it.
    auto situa = [&](QLabel* l, Linea h, Linea v) {
        const QPointF p = e->situa(m_ajustes.numero(h), m_ajustes.numero(v));
        l->move(aPx(p.x()), aPx(p.y()));
    };
    situa(m_pvp, Linea::HPvp, Linea::VPvp);
    situa(m_concepto, Linea::HConcepto, Linea::VConcepto);
    const QPointF b = e->situa(m_ajustes.numero(Linea::HBarras), m_ajustes.numero(Linea::VBarras));
    const QPointF t = e->situa(m_ajustes.numero(Linea::AnchoBarras), m_ajustes.numero(Linea::AltoBarras));
    // At least one pixel each way: a scaled width of 5 twips gives 0.33 + 0.5, cut to 0, which
    // would leave an empty rectangle.
    m_cbarras->setGeometry(aPx(b.x()), aPx(b.y()), std::max(1, aPx(t.x())), std::max(1, aPx(t.y())));
}
