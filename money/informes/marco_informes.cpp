/*
 * Builds what a period report window is put together from: two date boxes, a row of four buttons,
 * bold sum labels and a grid. The text of the boxes is where the period is kept: mesEnCurso writes
 * it and periodoDe reads it back as days, so nothing has to be told of a change typed in between.
 * The grid is laid out first and filled afterwards; the overloads that take a Basico::Tabla store
 * the same columns and rows there before handing on to the plain ones.
 */
#include "money/informes/marco_informes.h"

#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/boton_fecha.h"
#include "core/dialogos/ventana_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace marcoInformes {

// The row layout is made without a parent, so the caller has to add it to the window's own layout.
Fechas fechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin) {
    Fechas f;
    f.inicio = aspectoFichas::caja(ventana, "txtFechaIni", 10);
    f.fin = aspectoFichas::caja(ventana, "txtFechaFin", 10);
    f.fila = new QHBoxLayout;
    f.fila->addWidget(aspectoFichas::etiqueta(ventana, etiquetaInicio, f.inicio));
    f.fila->addWidget(f.inicio);
    f.fila->addWidget(tallerUi::botonFecha(ventana, QStringLiteral("Picture6"), f.inicio));
    f.fila->addSpacing(12);
    f.fila->addWidget(aspectoFichas::etiqueta(ventana, etiquetaFin, f.fin));
    f.fila->addWidget(f.fin);
    f.fila->addWidget(tallerUi::botonFecha(ventana, QStringLiteral("Picture1"), f.fin));
    f.fila->addStretch(1);
    return f;
}

void mesEnCurso(const Fechas& f) {
    const QDate hoy = Basico::hoy();
    // The first day is the fixed "01/" before today's month and year: on 17 March 2024 the boxes
    // get 01/03/2024 and 17/03/2024.
    f.inicio->setText(QStringLiteral("01/") + hoy.toString(QStringLiteral("MM/yyyy")));
    f.fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
}

informes::Periodo periodoDe(const Fechas& f) { return {vb::CDateDia(f.inicio->text()), vb::CDateDia(f.fin->text())}; }

// The connections keep their own copies of the three functions, so `acciones` may be a temporary.
// Each must hold a callable: a click on an empty std::function throws.
QHBoxLayout* botones(QWidget* ventana, const char* calcula, const char* imprime, const char* exporta,
                     const char* cierra, const Acciones& acciones) {
    using consulta::Boton;
    auto* c = consulta::boton(ventana, Boton::Calcular, QString::fromLatin1(calcula));
    auto* i = consulta::boton(ventana, Boton::Imprimir, QString::fromLatin1(imprime));
    auto* e = consulta::boton(ventana, Boton::Exportar, QString::fromLatin1(exporta));
    auto* s = consulta::boton(ventana, Boton::Cerrar, QString::fromLatin1(cierra));
    QObject::connect(c, &QPushButton::clicked, ventana, acciones.calcula);
    QObject::connect(i, &QPushButton::clicked, ventana, acciones.imprime);
    QObject::connect(e, &QPushButton::clicked, ventana, acciones.exporta);
    QObject::connect(s, &QPushButton::clicked, ventana, [ventana] { ui::cierra(ventana); });
    return aspectoDialogo::filaBotones({c, i, e, s});
}

QLabel* suma(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(aspectoFichas::px(1575));
    QFont letra(QStringLiteral("Tahoma"), 12);
    letra.setBold(true);
    l->setFont(letra);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(aspectoFichas::kAzul));
    l->setPalette(p);
    return l;
}

void preparaRejilla(Rejilla& g, const QList<grid::Columna>& columnas, int filas) {
    g.Clear();
    grid::cabecera(g, columnas, filas);
}

void rellena(Rejilla& g, const QList<informes::Fila>& filas) {
    // Row 0 is the title, so three rows give a count of four and an empty report leaves the title
    // alone.
    g.setRows(1 + int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas.at(f).size(); ++c)
            g.setTextMatrix(f + 1, c + 1, filas.at(f).at(c));
}

void preparaRejilla(Rejilla& g, Basico::Tabla& impreso, const QList<grid::Columna>& columnas, int filas) {
    // The stored rows are emptied together with the new columns, so rows of an earlier computation
    // never stand under them.
    impreso = {columnas, {}};
    preparaRejilla(g, columnas, filas);
}

void rellena(Rejilla& g, Basico::Tabla& impreso, const QList<informes::Fila>& filas) {
    impreso.filas = filas;
    rellena(g, filas);
}

}  // namespace marcoInformes
