#include "reports/estadisticas/marco_estadisticas.h"

#include "core/basico/estado.h"
#include "masters/comun/monedas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"

#include "core/datos/bases.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace marcoEstadisticas {

QStringList nombres(const QString& sql, bool sinVacios) {
    QStringList r;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (v.estaAbierta())
        (void)v.paraCada(sql, {}, [&](const db::Cursor& c) {
            if (!c.esNulo(0) && !(sinVacios && c.texto(0).isEmpty()))
                r << c.texto(0);
        });  // an unreadable list stays empty: the box still takes typing
    return r;
}

void llena(QComboBox* caja, const QStringList& lista) {
    caja->clear();
    caja->addItems(lista);
    caja->setCurrentIndex(-1);
    caja->setEditText(QString());
}

namespace {

// Painting a row's band walks the current cell along it: with the grid's
// drawing held until the filling ends, a year's thousands of rows are not
// each scrolled into view and drawn (on a real display that took half a
// minute).
class DibujoRetenido {
public:
    explicit DibujoRetenido(Rejilla& g) : m_g(g), m_antes(g.Redraw()) { m_g.setRedraw(false); }
    ~DibujoRetenido() { m_g.setRedraw(m_antes); }
    DibujoRetenido(const DibujoRetenido&) = delete;
    DibujoRetenido& operator=(const DibujoRetenido&) = delete;

private:
    Rejilla& m_g;
    bool m_antes;
};

}  // namespace

namespace {

// The rows in the display order shown from column 1 on, the row number in
// column 0, banded where asked.
void muestraFilas(Rejilla& g, Basico::Tabla& impreso, QList<QStringList> filas, int* banda) {
    const DibujoRetenido retenido(g);
    g.setRows(int(filas.size()) + 1);
    for (int i = 0; i < filas.size(); ++i) {
        const int fila = i + 1;
        g.setTextMatrix(fila, 0, QString::number(fila));
        marco::ponFila(g, fila, filas.at(i));
        if (banda)
            marco::pintaBanda(g, fila, *banda);
    }
    impreso.filas = std::move(filas);
}

}  // namespace

void rellenaArticulos(Rejilla& g, Basico::Tabla& impreso, const QList<estadisticas::Articulo>& lista,
                      const QList<int>& orden, bool conMarca, int* banda) {
    monedas::relee();  // the currency settings read once
    const QString moneda = Basico::Moneda_Trabajo;
    QList<QStringList> filas;
    filas.reserve(orden.size());
    for (const int i : orden) {
        const estadisticas::Articulo& a = lista.at(i);
        QStringList f{vb::CStr(a.unidades), a.concepto};
        if (conMarca)
            f << a.marca << a.familia << a.proveedor;
        f << monedas::Formato_Moneda_Articulo(moneda, a.importe(moneda));
        filas.append(f);
    }
    muestraFilas(g, impreso, std::move(filas), banda);
}

void rellenaManoObra(Rejilla& g, Basico::Tabla& impreso, const QList<estadisticas::ManoObra>& lista,
                     const QList<int>& orden, int* banda) {
    monedas::relee();  // the currency settings read once
    QList<QStringList> filas;
    filas.reserve(orden.size());
    for (const int i : orden) {
        const estadisticas::ManoObra& m = lista.at(i);
        filas.append({vb::CStr(m.horas), m.nombre, monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, m.importe)});
    }
    muestraFilas(g, impreso, std::move(filas), banda);
}

informe::Linea lineaFechas(const QString& etiquetaInicio, const QString& inicio, const QString& etiquetaFin,
                           const QString& fin) {
    return {{etiquetaInicio, inicio, 1000}, {etiquetaFin, fin, 6000}};
}

void muestraTotales(const EtiquetasTotales& e, const estadisticas::Totales& t) {
    e.unidades->setText(t.textoUnidades());
    e.total->setText(t.textoTotal());
    e.media->setText(t.textoArticulos());
    e.horas->setText(t.textoHoras());
    e.obra->setText(t.textoObra());
}

informe::Linea totalesArticulos(const QString& unidades, const QString& articulos, const QString& total, double margen) {
    return {{unidades, QString(), 400},
            {QStringLiteral("Total Artículos: ") + articulos, QString(), 4500},
            {QStringLiteral("Total: ") + total, QString(), margen, true}};
}

QList<informe::Linea> etiqueta(const QString& etiqueta, const QString& valor, double x) {
    if (valor.isEmpty())
        return {};
    return informe::filtro(etiqueta, QStringLiteral(" ") + valor, x);
}

}  // namespace marcoEstadisticas
