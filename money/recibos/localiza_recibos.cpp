#include "money/recibos/localiza_recibos.h"

#include "platform/db/valores.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

namespace localizaRecibos {

namespace {

localizador::Busqueda busqueda(const QDate& desde, const QDate& hasta, const QString& pagador) {
    const localizador::Descripcion& d = descripcion();
    localizador::Busqueda b;
    b.columnas = d.columnas;
    b.orden = QStringLiteral("Numero");
    b.desde = desde;
    b.hasta = hasta;
    b.textos = {pagador};
    return b;
}

QString diaMostrado(const QString& guardado) { return db::diaListado(guardado); }

}  // namespace

const localizador::Descripcion& descripcion() {
    static const localizador::Descripcion d = [] {
        localizador::Descripcion x;
        x.fichero = QString();
        x.tabla = QStringLiteral("Recibos");
        x.clave = QStringLiteral("Numero");
        x.ordenes = {QStringLiteral("Numero")};
        x.columnas = {{"Numero", "Num.", 900},
                      {"Pagador", "Pagador", 3600},
                      {"Expedicion", "F. Exp.", 1300},
                      {"Importe", "Importe", 1000}};
        x.filtros = {{"cmbClientes", "&Cliente:", "Cliente: ", {{"Pagador", localizador::Modo::Igual}}}};
        x.columnaFecha = QStringLiteral("Expedicion");
        x.formaFecha = localizador::Descripcion::FormaFecha::Fecha;
        return x;
    }();
    return d;
}

localizador::Sentencia sentencia(const QDate& desde, const QDate& hasta, const QString& pagador) {
    localizador::Sentencia s;
    (void)localizador::componeSentencia(descripcion(), busqueda(desde, hasta, pagador), &s);
    return s;
}

Resultado busca(const QDate& desde, const QDate& hasta, const QString& pagador) {
    Resultado r;
    if (!desde.isValid() || !hasta.isValid() || desde > hasta)
        return r;  // an empty period lists nothing
    localizador::Tabla t;
    localizador::Busqueda b = busqueda(desde, hasta, pagador);
    b.anosOmitidos = &r.anosOmitidos;
    r.resultado = localizador::buscaEnAnos(descripcion(), b, &t);
    for (int i = 0; i < t.filas(); ++i) {
        const QString importe = t.celda(i, 3);
        r.filas.append({t.celda(i, 0), t.celda(i, 1), diaMostrado(t.celda(i, 2)),
                        importe.isEmpty() ? QString() : vb::CStrPunto(float(vb::ValTecleado(importe))), t.anos.at(size_t(i))});
    }
    return r;
}

}  // namespace localizaRecibos
