/*
 * Describes the Movimientos table to the record locator and turns the raw cells it returns into
 * display rows with signed amounts and a total. Columns and filters are matched by position
 * between descripcion and busca, so the two must change together.
 */
#include "money/caja/localiza_movimientos.h"

#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "platform/vb/numeros.h"

namespace localizaMovimientos {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const localizador::Descripcion& descripcion() {
    static const localizador::Descripcion d = [] {
        using localizador::Modo;
        localizador::Descripcion x;
        x.fichero = QString();
        x.tabla = QStringLiteral("Movimientos");
        x.clave = QStringLiteral("ID");
        x.ordenes = {QStringLiteral("ID")};  // the order the rows were recorded in
        // busca reads these by index: 0 number, 1 date, 2 bank, 3 concept, 4 amount, 5 direction,
        // 6 ID.
        x.columnas = {{"Numero", "Número", 1200}, {"Fecha", "Fecha", 1500},  {"Banco", "Banco", 2000},
                      {"Concepto", "Concepto", localizador::kAnchoResto},    {"Cantidad", "Importe", 1500},
                      {"Entrada", "", 0},          {"ID", "", 0}};
        x.filtros = {
            {"cmbBanco", "&Bancos:", "Banco: ", {{"Banco", Modo::Igual}}},
            {"txtConcepto", "&Concepto:", "Concepto: ", {{"Concepto", Modo::Contiene}}},
            {"sentido", "", "", {{"Entrada", Modo::Numero}}},
        };
        x.columnaFecha = QStringLiteral("Fecha");
        x.formaFecha = localizador::Descripcion::FormaFecha::Dia;
        return x;
    }();
    return d;
}

Resultado busca(const Filtro& f) {
    Resultado r;
    const localizador::Descripcion& d = descripcion();
    localizador::Busqueda b;
    b.columnas = d.columnas;
    b.orden = QStringLiteral("ID");
    b.desde = f.desde;
    b.hasta = f.hasta;
    // One text for each filter, in the order of d.filtros. The direction is sent as the stored
    // digit, or left empty for both.
    b.textos = {f.banco, f.concepto,
                f.sentido == Sentido::Entradas   ? QStringLiteral("0")
                : f.sentido == Sentido::Salidas ? QStringLiteral("1")
                                                : QString()};
    localizador::Tabla t;
    r.resultado = localizador::buscaEnAnos(d, b, &t);
    double total = 0;
    for (int i = 0; i < t.filas(); ++i) {
        const bool entrada = t.celda(i, 5) == QLatin1String("0");
        // The locator writes reals regionally ("12,5").
        const double cantidad = vb::CDbl(t.celda(i, 4));
        // An exit of 40 is shown as -40. The year comes from t.anos, which runs parallel to the
        // rows.
        Fila x{t.celda(i, 0), Basico::Fecha_Con_Barras(t.celda(i, 1)), t.celda(i, 2), t.celda(i, 3),
               Basico::Formato_Importe(entrada ? cantidad : -cantidad), !entrada, t.celda(i, 6).toLongLong(),
               t.anos.at(size_t(i))};
        // Adds the unformatted amounts: entries of 100 and 12.5 with an exit of 40 give 72.5.
        total += entrada ? cantidad : -cantidad;
        r.filas.append(x);
    }
    r.total = Basico::Formato_Importe(total);
    return r;
}

}  // namespace localizaMovimientos
