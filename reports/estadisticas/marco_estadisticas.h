#pragma once
// The pieces the statistics windows share on top of the query frame
// (marco_consulta.h): the name lists of their boxes, the article and labour
// grids of the document and article statistics with their totals, and the
// printed lines that put a bold label before a value.

#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "reports/estadisticas/acumulados.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;
class Rejilla;

namespace marcoEstadisticas {

// The first column of a constant query on Ventas.mdb, Null left out (and
// empty texts with `sinVacios`); an unreadable list is empty (typing still
// filters). The box gets the list and an empty text.
QStringList nombres(const QString& sql, bool sinVacios = false);
void llena(QComboBox* caja, const QStringList& lista);

// The article grid of the document statistics (4 columns) or of the
// article sales (7: with brand, family and supplier), and the labour grid,
// filled in the display order; rows banded with the window's flag where
// `banda` is given. `impreso` keeps the rows for the print.
void rellenaArticulos(Rejilla& g, Basico::Tabla& impreso, const QList<estadisticas::Articulo>& lista,
                      const QList<int>& orden, bool conMarca, int* banda);
void rellenaManoObra(Rejilla& g, Basico::Tabla& impreso, const QList<estadisticas::ManoObra>& lista,
                     const QList<int>& orden, int* banda);

// The five totals labels of the document and article statistics.
struct EtiquetasTotales {
    QLabel* unidades;  // lblUnidades
    QLabel* total;     // lblTotal
    QLabel* media;     // lblMedia
    QLabel* horas;     // Label11
    QLabel* obra;      // Label8
};
void muestraTotales(const EtiquetasTotales& e, const estadisticas::Totales& t);

// The totals line of the document and article statistics, bold: the units
// (after their caption) at 400 twips, "Total Artículos: " at 4500, "Total: "
// ending `margen` twips before the printable width.
informe::Linea totalesArticulos(const QString& unidades, const QString& articulos, const QString& total, double margen);

// "Fecha Inicial: " at 1000 twips and "Fecha Final: " at 6000 on one line,
// each label bold and its value after it.
informe::Linea lineaFechas(const QString& etiquetaInicio, const QString& inicio, const QString& etiquetaFin,
                           const QString& fin);
// A bold label at `x` twips and the value after it and one blank; no line
// where the value is empty.
QList<informe::Linea> etiqueta(const QString& etiqueta, const QString& valor, double x = 1000);

}  // namespace marcoEstadisticas
