#include "platform/spreadsheet/lectura.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hoja::lectura {

// The .ods workbooks.
//
// The first table of content.xml, every value type the format has: a
// number (float, percentage, currency) is its office:value, a date its
// day, a time of day "hh:mm:ss" (as the .xls reader gives one), a boolean
// 1 or 0, a text (a formula's text result among them) its value or, when
// it gives none, its paragraphs one per line; an error result the text
// the cell shows. Repeated rows and cells are repeated values, their cost
// checked before they are taken; empty ones cost nothing.

namespace {

constexpr std::string_view kTabla = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kOficina = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTexto = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kCalc = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// How many times the row or cell started is repeated; 1 when it does not say.
long long veces(const Xml& x, std::string_view nombre) {
    bool ok = false;
    const long long n = bytes(x.atributo(nombre, kTabla)).toLongLong(&ok);
    return ok && n >= 1 ? std::min(n, 1LL << 40) : 1;
}

constexpr double kMaxSegundosHora = 1e6 * 86400;

// "PT14H30M15S" (a duration; days "P1DT2H" and a fraction of a second
// allowed) as "hh:mm:ss"; empty when it is none.
QString textoHora(QStringView v) {
    qsizetype i = 0;
    if (i < v.size() && v[i] == u'-')
        return QString();
    if (i >= v.size() || v[i++] != u'P')
        return QString();
    long long segundos = 0;
    bool enHora = false, algo = false;
    while (i < v.size()) {
        if (v[i] == u'T') {
            enHora = true;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < v.size() && (v[j].isDigit() || v[j] == u'.'))
            ++j;
        if (j == i || j >= v.size() || j - i > 12)
            return QString();
        bool ok = false;
        const double n = v.mid(i, j - i).toDouble(&ok);
        if (!ok)
            return QString();
        const QChar u = v[j];
        double parte;
        if (u == u'D' && !enHora)
            parte = std::floor(n) * 86400;
        else if (u == u'H' && enHora)
            parte = std::floor(n) * 3600;
        else if (u == u'M' && enHora)
            parte = std::floor(n) * 60;
        else if (u == u'S' && enHora)
            parte = std::floor(n);
        else
            return QString();
        // A duration past a million days is no time a cell shows; bounded,
        // the sum of its parts cannot overflow.
        if (double(segundos) + parte > kMaxSegundosHora)
            return QString();
        segundos += qint64(parte);
        algo = true;
        i = j + 1;
    }
    if (!algo)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// The paragraphs of the current cell, one per line; a comment's left out.
QString parrafosOds(Xml& x) {
    std::string t;
    int parrafos = 0;
    const int nivel = x.nivel();
    int parrafo = 0;  // the level of the paragraph being read
    while (x.siguiente() && x.nivel() >= nivel) {
        if (x.esInicio()) {
            if (x.empieza(kOficina, "annotation")) {
                salta(x);
            } else if (parrafo == 0 && x.empieza(kTexto, "p")) {
                if (parrafos++ > 0)
                    t += '\n';
                parrafo = x.nivel();
            } else if (parrafo != 0 && x.empieza(kTexto, "s")) {
                bool ok = false;
                const long long n = bytes(x.atributo("c", kTexto)).toLongLong(&ok);
                t.append(size_t(ok && n >= 1 ? std::min(n, kMaxTextoCelda + 1) : 1), ' ');
            } else if (parrafo != 0 && x.empieza(kTexto, "tab")) {
                t += '\t';
            } else if (parrafo != 0 && x.empieza(kTexto, "line-break")) {
                t += '\n';
            }
        } else if (x.esFin()) {
            if (x.nivel() < parrafo)
                parrafo = 0;
        } else if (parrafo != 0) {
            t.append(x.texto());
        }
        limitaBytes(t);
    }
    QString r = texto(t);
    limitaTexto(r);
    return r;
}

// The value of the current cell, its content read.
Celda celdaOds(Xml& x) {
    // What the cell's attributes say, taken before its content is read.
    struct {
        QString tipo, tipoCalc, valor, dia, hora, logico, texto;
        bool hayTexto;
    } a{texto(x.atributo("value-type", kOficina)),  texto(x.atributo("value-type", kCalc)),
        texto(x.atributo("value", kOficina)),       texto(x.atributo("date-value", kOficina)),
        texto(x.atributo("time-value", kOficina)),  texto(x.atributo("boolean-value", kOficina)),
        texto(x.atributo("string-value", kOficina)), x.tieneAtributo("string-value", kOficina)};
    const QString texto = parrafosOds(x);
    const QString& tipo = a.tipo;
    auto danado = [&] {
        return libroDanado(QStringLiteral("una celda de content.xml no tiene un valor de su tipo (%1)").arg(tipo.left(20)));
    };
    const Celda comoTexto = texto.isEmpty() ? Celda() : Celda(texto);
    // A formula that failed shows its error; its value is none.
    if (a.tipoCalc == QLatin1StringView("error"))
        return comoTexto;
    if (tipo == QLatin1StringView("float") || tipo == QLatin1StringView("percentage") ||
        tipo == QLatin1StringView("currency")) {
        bool ok = false;
        const double n = a.valor.toDouble(&ok);
        if (!ok || !std::isfinite(n))
            throw danado();
        return n;
    }
    if (tipo == QLatin1StringView("date")) {
        const QDate d = QDate::fromString(a.dia.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            throw danado();
        return textoDia(d);
    }
    if (tipo == QLatin1StringView("time")) {
        const QString hora = textoHora(a.hora);
        if (hora.isEmpty())
            throw danado();
        return hora;
    }
    if (tipo == QLatin1StringView("boolean")) {
        const QString& v = a.logico;
        if (v == QLatin1StringView("true") || v == QLatin1StringView("1"))
            return 1;
        if (v == QLatin1StringView("false") || v == QLatin1StringView("0"))
            return 0;
        throw danado();
    }
    if (tipo == QLatin1StringView("string") && a.hayTexto) {
        const QString& v = a.texto;
        limitaTexto(v);
        return v.isEmpty() ? Celda() : Celda(v);
    }
    // A text, or a cell of no type: what it shows.
    return comoTexto;
}


}  // namespace

void leeOds(Paquete& p, Hoja& hoja) {
    // Unpacked as it is parsed.
    const std::unique_ptr<ParteLeida> leida = p.abre(QStringLiteral("content.xml"));
    if (!leida)
        throw libroDanado(QStringLiteral("falta la parte content.xml"));
    Xml x(*leida, QStringLiteral("content.xml"));
    int tabla = 0;
    while (tabla == 0 && x.siguiente())
        if (x.empieza(kTabla, "table"))
            tabla = x.nivel();
    if (tabla == 0)
        throw libroDanado(QStringLiteral("no tiene hojas"));
    struct Valor {
        long long col, veces;
        Celda valor;
    };
    std::vector<Valor> valores;  // of the row being read
    long long fila = 0, col = 0, vecesFila = 1;
    int nivelFila = 0;
    while (x.siguiente() && x.nivel() >= tabla) {
        if (x.esInicio()) {
            if (x.empieza(kTabla, "table-row")) {
                valores.clear();
                col = 0;
                vecesFila = veces(x, "number-rows-repeated");
                nivelFila = x.nivel();
            } else if (nivelFila != 0 && (x.empieza(kTabla, "table-cell") || x.empieza(kTabla, "covered-table-cell"))) {
                const long long n = veces(x, "number-columns-repeated");
                const Celda v = celdaOds(x);
                if (!v.vacia()) {
                    if (col + n > kMaxColumnasLibro)
                        throw libroGrande(
                            QStringLiteral("su primera hoja pasa de %1 columnas").arg(cifra(kMaxColumnasLibro)));
                    valores.push_back({col, n, v});
                }
                col = std::min(col + n, 1LL << 50);
            }
        } else if (x.esFin() && nivelFila != 0 && x.nivel() < nivelFila) {
            for (const Valor& v : valores)
                hoja.pon(fila, v.col, v.valor, v.veces, vecesFila);
            fila = std::min(fila + vecesFila, 1LL << 50);
            nivelFila = 0;
        }
    }
    leida->acaba();  // the rest unread, checked
}

}  // namespace hoja::lectura
