#include "money/recibos/localiza_recibos.h"

#include "platform/db/cursor.h"
#include "platform/db/valores.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <algorithm>
#include <vector>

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

// The day of a stored issue date. The usual stored form is read from its
// bytes without a text made for it.
QDate diaLeido(const db::Cursor& c, int i) {
    if (const std::optional<db::DiaGuardado> g = db::diaGuardado(c.utf8(i)))
        return g->dia;
    return c.esNulo(i) ? QDate() : db::diaDe(c.valor(i));
}

// Appends cell `i` as the list shows it in UTF-8; its length.
std::uint32_t anadeTexto(std::string& textos, const db::Cursor& c, int i) {
    const size_t antes = textos.size();
    localizador::anadeCelda(textos, c, i);
    return std::uint32_t(textos.size() - antes);
}

// The rows of each year (they come year after year) by their number, those
// of one number kept in the order read (the database's sort keeps it too).
void ordenaCadaAno(QList<Fila>* filas, const std::vector<localizador::OrdenValor>& orden) {
    std::vector<int> origen(static_cast<size_t>(filas->size()));
    for (size_t i = 0; i < origen.size(); ++i)
        origen[i] = int(i);
    const auto numero = [&](int i) {
        const QUtf8StringView n = filas->at(i).numeroUtf8();
        return QByteArrayView(n.data(), n.size());
    };
    const auto menor = [&](int a, int b) {
        return localizador::comparaOrden(orden[size_t(a)], numero(a), orden[size_t(b)], numero(b), false) < 0;
    };
    bool cambia = false;
    for (auto desde = origen.begin(); desde != origen.end();) {
        const int ano = filas->at(*desde).ano;
        const auto hasta = std::find_if(desde, origen.end(), [&](int i) { return filas->at(i).ano != ano; });
        if (!std::is_sorted(desde, hasta, menor)) {
            std::stable_sort(desde, hasta, menor);
            cambia = true;
        }
        desde = hasta;
    }
    if (!cambia)
        return;
    QList<Fila> ordenadas;
    ordenadas.reserve(filas->size());
    for (const int i : origen)
        ordenadas.append(std::move((*filas)[i]));
    *filas = std::move(ordenadas);
}

}  // namespace

QUtf8StringView Fila::numeroUtf8() const {
    return textos ? QUtf8StringView(textos->data() + inicio, largoNumero) : QUtf8StringView();
}

QUtf8StringView Fila::pagadorUtf8() const {
    return textos ? QUtf8StringView(textos->data() + inicio + largoNumero, largoPagador) : QUtf8StringView();
}

QString Fila::numero() const {
    return numeroUtf8().toString();
}

QString Fila::pagador() const {
    return pagadorUtf8().toString();
}

bool Fila::operator==(const Fila& otra) const {
    return numeroUtf8() == otra.numeroUtf8() && pagadorUtf8() == otra.pagadorUtf8() && dia == otra.dia &&
           cantidad == otra.cantidad && ano == otra.ano;
}

QString Fila::expedicion() const {
    return db::diaListado(dia);
}

QString Fila::importe() const {
    return cantidad ? vb::CStrPunto(*cantidad) : QString();
}

db::TextoCorto Fila::expedicionCorta() const {
    return db::diaListadoCorto(dia);
}

db::TextoCorto Fila::importeCorto() const {
    return cantidad ? vb::CStrPuntoCorto(*cantidad) : db::TextoCorto();
}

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

localizador::Sentencia sentencia(const QDate& desde, const QDate& hasta, const QString& pagador, int ano) {
    localizador::Sentencia s;
    if (ano != 0)
        (void)localizador::sentenciaDelAno(descripcion(), busqueda(desde, hasta, pagador), ano, &s);
    else
        (void)localizador::componeSentencia(descripcion(), busqueda(desde, hasta, pagador), &s);
    return s;
}

Resultado busca(const QDate& desde, const QDate& hasta, const QString& pagador) {
    Resultado r;
    if (!desde.isValid() || !hasta.isValid() || desde > hasta)
        return r;  // an empty period lists nothing
    // Each row made once, straight from the database: a number read as a
    // number, not written out as text and read back.
    localizador::Busqueda b = busqueda(desde, hasta, pagador);
    b.anosOmitidos = &r.anosOmitidos;
    // Each year's rows are put in number order here, as the statement's
    // ORDER BY would: the database's sorter would copy each row first.
    b.ordenDelLlamante = true;
    std::vector<localizador::OrdenValor> orden;
    const auto textos = std::make_shared<std::string>();
    // Room for the whole list made as the second year begins, the first
    // year's rows as many times as years remain: fifty thousand rows and
    // their texts would otherwise be copied each time their room doubles.
    int primerAno = 0;
    bool reservado = false;
    r.resultado = localizador::buscaEnAnos(descripcion(), b,
                                           [&](const db::Cursor& c, int ano) {
        if (primerAno == 0)
            primerAno = ano;
        if (!reservado && ano != primerAno) {
            reservado = true;
            const size_t veces = size_t(std::max(0, hasta.year() - ano + 1)) + 1;
            r.filas.reserve(r.filas.size() * qsizetype(veces));
            textos->reserve(textos->size() * veces);
            orden.reserve(orden.size() * veces);
        }
        orden.push_back(localizador::OrdenValor::de(c, 0));
        std::optional<float> importe;
        if (const db::Cursor::Tipo t = c.tipo(3); t == db::Cursor::Tipo::Real || t == db::Cursor::Tipo::Entero)
            importe = float(c.real(3));
        else if (const QString texto = localizador::textoCelda(c, 3); !texto.isEmpty())
            importe = float(vb::ValTecleado(texto));
        Fila f{diaLeido(c, 2), importe, ano};
        f.textos = textos;
        f.inicio = std::uint32_t(textos->size());
        f.largoNumero = anadeTexto(*textos, c, 0);
        f.largoPagador = anadeTexto(*textos, c, 1);
        r.filas.append(std::move(f));
    });
    if (!r.resultado)
        r.filas.clear();
    else
        ordenaCadaAno(&r.filas, orden);
    // A year read in part and then passed over leaves none of its rows.
    r.filas.removeIf([&r](const Fila& f) { return r.anosOmitidos.contains(f.ano); });
    return r;
}

}  // namespace localizaRecibos
