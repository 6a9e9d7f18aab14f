/*
 * Builds the field choice window from the data of its kind, loads the saved ticks into the boxes
 * and runs the listing on request. The opener hands over the grid, caption and filter count with
 * fijaTraspaso() before the user prints, and may change the kind with fijaClase().
 * Imprime_Listado() turns the boxes back into a selection, saves it and passes everything to
 * imprime(). The result of the last load is kept in m_lectura, because saving depends on it.
 */
#include "reports/listados/ventana_seleccion.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace listados {

namespace {

// At 15 twips to the pixel, 3495 gives 233; the integer division drops any remainder.
constexpr int px(int twips) { return twips / 15; }

}  // namespace

VentanaSeleccion::VentanaSeleccion(Clase clase, QWidget* padre)
    : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()), m_clase(clase) {
    const DatosClase& d = datos(clase);
    setObjectName(QString::fromUtf8(d.ventana));
    setWindowTitle(QString::fromUtf8(d.caption));
    aspectoDialogo::marcoFijo(this);
    // Wider than its controls where the title needs it, so that the title
    // bar shows it whole; the controls keep their places.
    setFixedSize(std::max(px(3495), ui::anchoTitulo(this)), px(5145));

    auto* etiqueta = new QLabel(QStringLiteral("Por favor, seleccione los campos que desea imprimir:"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    etiqueta->setWordWrap(true);
    etiqueta->setGeometry(px(120), px(60), px(3495 - 240), px(480));
    QFont tahoma = aspectoDialogo::tahomaNegrita();
    tahoma.setPointSize(9);
    for (int k = 0; k < kCampos; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(d.campos[size_t(k)].casilla), this);
        c->setObjectName(QStringLiteral("ch%1").arg(k));
        c->setFont(tahoma);
        // Rows are 360 twips (24 pixels) apart: box 10 starts at 4200 twips and ends at 4530, just
        // above the buttons at 4560.
        c->setGeometry(px(480), px(600 + 360 * k), px(3495 - 600), px(330));
        // A hidden box is still created, so the loops over m_ch need no null test and its value is
        // saved with the others.
        c->setVisible(!d.campos[size_t(k)].oculto);
        // A greyed box (2) becomes an ordinary one once the user clicks it.
        connect(c, &QCheckBox::clicked, c, [c] { c->setTristate(false); });
        m_ch[size_t(k)] = c;
    }
    m_imprimir = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Imprimir, QStringLiteral("Imprimir (F6)"),
                                       QStringLiteral("Command6"));
    m_cerrar = aspectoDialogo::salir(this, QStringLiteral("Command5"));
    m_imprimir->setGeometry(px(120), px(4560), px(1590), px(510));
    m_cerrar->setGeometry(px(1800), px(4560), px(1590), px(510));
    connect(m_imprimir, &QPushButton::clicked, this, &VentanaSeleccion::Imprime_Listado);
    connect(m_cerrar, &QPushButton::clicked, this, [this] { reject(); });

    // Must follow the loop above, as loading writes to every box in m_ch.
    cargaSeleccion(clase);
    Basico::Centra_Formulario(this);
}

void VentanaSeleccion::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The first box, not the print button Qt would pick.
    m_ch[0]->setFocus();
}

// The grid is kept as a bare pointer, so it must outlive any printing from this window. With a
// null grid imprime() prints nothing and gives no message.
void VentanaSeleccion::fijaTraspaso(const Rejilla* oGrid, const QString& Cabecera, int Num_Parametros) {
    m_oGrid = oGrid;
    m_cabecera = Cabecera;
    m_numParametros = Num_Parametros;
}

// Changes the ticks and the kind that is printed, but not the title or the box captions. That
// suits clients and technicians, whose captions are the same.
void VentanaSeleccion::fijaClase(Clase clase) {
    m_clase = clase;
    cargaSeleccion(clase);
}

void VentanaSeleccion::cargaSeleccion(Clase clase) {
    muestraSeleccion(SeleccionCampos::lee(clase, &m_lectura));
    if (!m_lectura.ok())
        ui::dialogos().mensaje(m_lectura.aviso(), ui::Icono::Aviso);
}

void VentanaSeleccion::muestraSeleccion(const SeleccionCampos& s) {
    for (int k = 0; k < kCampos; ++k) {
        QCheckBox* c = m_ch[size_t(k)];
        const int v = s.valores[size_t(k)];
        // Also clears the third state left by an earlier load, so a box now at 0 or 1 toggles
        // between two states.
        c->setTristate(v == 2);
        c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

SeleccionCampos VentanaSeleccion::seleccion() const {
    SeleccionCampos s;
    for (int k = 0; k < kCampos; ++k) {
        const Qt::CheckState e = m_ch[size_t(k)]->checkState();
        s.valores[size_t(k)] = e == Qt::Checked ? 1 : e == Qt::PartiallyChecked ? 2 : 0;
    }
    return s;
}

void VentanaSeleccion::Imprime_Listado() {
    const SeleccionCampos s = seleccion();
    // Tested before saving, so an empty choice does not replace the stored ticks. Greyed boxes
    // alone count as empty too.
    if (columnas(m_clase, s, Basico::Moneda_Trabajo).isEmpty()) {
        ui::dialogos().mensaje(kSinCampos, ui::Icono::Aviso);
        return;
    }
    // A file that cannot be written keeps its former ticks; the listing
    // prints all the same.
    (void)s.graba(m_clase, &m_lectura);
    m_resultado = imprime({m_clase, s, m_oGrid, m_cabecera, m_numParametros});
    if (!m_resultado.mensaje.isEmpty())
        ui::dialogos().mensaje(m_resultado.mensaje, ui::Icono::Error);
    // A cancelled print arrives here with an empty message, so the window stays open without a
    // warning.
    if (!m_resultado.impreso)
        return;  // the window stays for another try
    accept();
}

}  // namespace listados
