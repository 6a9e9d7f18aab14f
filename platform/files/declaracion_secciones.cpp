/*
 * Reads and writes text files divided into sections by marker lines such as "[*3*]", and checks
 * them against a declaration. The text is cut into lines by lineasDeSecciones, within the declared
 * limits. leeSeccionesDeTexto then walks them twice: once to tag each line with its section, and
 * once, in compruebaDeclaracion, only to gather messages. Lines that break the declaration
 * therefore stay in the result, with avisos saying what is wrong.
 */
#include "platform/files/declaracion_secciones.h"

#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace ficheros {

namespace {

const QString kAbreMarca = QStringLiteral("[*");
const QString kCierraMarca = QStringLiteral("*]");

bool esMarca(const QString& linea) {
    // The whole line must be the marker: a blank before or after it makes it plain text. "[*]"
    // passes too, its asterisk serving both ends, and numeroDeMarca reads it as 0.
    return linea.size() > 2 && linea.startsWith(kAbreMarca) && linea.endsWith(kCierraMarca);
}

// The marker's number, 0 when it reads none of 0 to 255.
int numeroDeMarca(const QString& marca) {
    bool ok = true;
    // For "[*12*]" this takes the 2 characters between the ends, "12". As 0 stands for no section,
    // "[*0*]" and "[*300*]" come out alike and the lines after them are not kept.
    const int s = vb::CInt(vb::Val(marca.mid(2, marca.size() - 4)), &ok);
    return ok && s >= 0 && s <= 255 ? s : 0;
}

QString enFichero(const DeclaracionSecciones& d, const QString& que) {
    // Both texts go in with one arg call, so a "%1" inside either is left as it is. The full stop
    // is added here.
    return QStringLiteral("El fichero %1%2.").arg(d.fichero, que);
}

QString enLineaFichero(const DeclaracionSecciones& d, int linea, const QString& que) {
    return enFichero(d, QStringLiteral(", línea %1: %2").arg(linea).arg(que));
}

const SeccionDeclarada* seccionDeclarada(const DeclaracionSecciones& d, int numero) {
    for (const SeccionDeclarada& s : d.secciones)
        if (s.numero == numero)
            return &s;
    return nullptr;
}

// A block's count as the reader takes it: its value, or 0 when it is none
// (the message then says why).
int cuentaDeBloque(const LineaDeclarada& l, const QString& linea, std::optional<QString>* motivo) {
    LineaDeclarada entero = l;
    entero.tipo = TipoAjuste::Entero;
    const ValorLeido v = leeValor(entero, linea);
    *motivo = v.motivo;
    return v.motivo ? 0 : int(v.valor.toLongLong());
}

// The lines of one section checked against its declaration; `bloques`
// adds the lines its blocks hold.
void compruebaSeccion(const DeclaracionSecciones& d, const SeccionDeclarada& s, const QStringList& lineas,
                      QStringList& avisos, int& bloques) {
    QStringList motivos;
    // Both the place of the next field and, at the end, the lines the section should hold. A block
    // at k = 2 with a count of 3 moves it from 3 to 6, where the next field is read.
    int esperadas = 0;
    for (const LineaDeclarada& l : s.lineas) {
        const int k = esperadas;
        ++esperadas;
        if (k >= lineas.size())
            continue;
        const auto motivo = [&](const QString& m) {
            motivos.append(enFichero(d, QStringLiteral(", sección %1, línea %2 (%3): %4")
                                            .arg(s.numero)
                                            .arg(k + 1)
                                            .arg(l.campo, m)));
        };
        if (l.tipo == TipoAjuste::Bloque) {
            std::optional<QString> m;
            const int cuenta = cuentaDeBloque(l, lineas.at(k), &m);
            if (m)
                motivo(*m);
            esperadas += cuenta;
            bloques += cuenta;
        } else if (const ValorLeido v = leeValor(l, lineas.at(k)); v.motivo) {
            motivo(*v.motivo);
        }
    }
    // With a wrong total, lines may have been read as the wrong fields, so the messages in
    // `motivos` are dropped and only the total's is given.
    if (esperadas != lineas.size()) {
        avisos.append(enFichero(d, QStringLiteral(", sección %1: tiene %2 líneas y ha de tener %3; no se puede "
                                                  "saber qué es cada una")
                                       .arg(s.numero)
                                       .arg(lineas.size())
                                       .arg(esperadas)));
        return;
    }
    avisos.append(motivos);
}

void compruebaDeclaracion(const DeclaracionSecciones& d, const QStringList& todas, LecturaSecciones& r) {
    QHash<int, QStringList> porSeccion;
    QSet<int> repetidas;
    int actual = 0;
    int mayor = 0;
    bool marcaVista = false;
    bool fueraAvisado = false;
    for (qsizetype i = 0; i < todas.size(); ++i) {
        const QString& linea = todas.at(i);
        const int numeroLinea = int(i) + 1;
        if (!esMarca(linea)) {
            // Lines before the first marker give one message, for the first of them. After a
            // marker read as 0 they give none, as the marker's own message covers them.
            if (actual != 0) {
                porSeccion[actual].append(linea);
            } else if (!fueraAvisado && !marcaVista) {
                fueraAvisado = true;
                r.avisos.append(enLineaFichero(d, numeroLinea,
                                               QStringLiteral("está antes de la primera sección y no se lee")));
            }
            continue;
        }
        marcaVista = true;
        actual = numeroDeMarca(linea);
        if (actual == 0) {
            r.avisos.append(enLineaFichero(
                d, numeroLinea, QStringLiteral("«%1» no es la marca de ninguna sección; sus líneas no se leen").arg(linea)));
        } else if (!seccionDeclarada(d, actual)) {
            r.avisos.append(enLineaFichero(d, numeroLinea, QStringLiteral("la sección %1 no es de este fichero").arg(actual)));
        } else if (porSeccion.contains(actual)) {
            repetidas.insert(actual);
            r.avisos.append(enLineaFichero(d, numeroLinea, QStringLiteral("la sección %1 aparece otra vez").arg(actual)));
        } else if (actual < mayor) {
            r.avisos.append(
                enLineaFichero(d, numeroLinea, QStringLiteral("la sección %1 va después de la %2").arg(actual).arg(mayor)));
        }
        // Makes the entry even when no line follows, so an empty section is not taken for a
        // missing one. It has to come after the test for a repeated section.
        if (actual != 0)
            porSeccion[actual];
        mayor = std::max(mayor, actual);
    }
    int bloques = 0;
    QList<int> faltan;
    for (const SeccionDeclarada& s : d.secciones) {
        if (!porSeccion.contains(s.numero)) {
            // An absent section is reported when a higher one is in the file, when the file stops
            // short of bastaHasta, or when bastaHasta is 0. With sections 1 to 8 and bastaHasta 5,
            // a file ending at 6 may lack 7 and 8; one ending at 4 is told of 5 to 8.
            if (s.numero < mayor || mayor < d.bastaHasta || d.bastaHasta == 0)
                faltan.append(s.numero);
            continue;
        }
        // A repeated section has its lines joined in one list, whose length proves nothing; its
        // blocks do not count towards maximoBloques either.
        if (!repetidas.contains(s.numero))
            compruebaSeccion(d, s, porSeccion.value(s.numero), r.avisos, bloques);
    }
    if (!faltan.isEmpty()) {
        QStringList numeros;
        for (int s : faltan)
            numeros.append(QString::number(s));
        r.avisos.append(enFichero(d, faltan.size() == 1 ? QStringLiteral(": falta la sección ") + numeros.front()
                                                        : QStringLiteral(": faltan las secciones ") + numeros.join(u',')));
    }
    if (d.maximoBloques >= 0 && bloques > d.maximoBloques)
        r.avisos.append(enFichero(
            d, QStringLiteral(": sus textos tienen %1 líneas y pueden tener como mucho %2").arg(bloques).arg(d.maximoBloques)));
}

}  // namespace

QString LecturaSecciones::aviso() const {
    QStringList todo;
    if (error)
        todo.append(*error);
    todo.append(avisos);
    return todo.join(u'\n');
}

QStringList lineasDeSecciones(const DeclaracionSecciones& d, const QString& texto, QString* aviso) {
    QStringList r;
    QString actual;
    bool pendiente = false;
    const auto avisa = [&](const QString& que) {
        if (aviso)
            *aviso = que;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Tested only while text remains, so a file of exactly maximoLineas ended lines gives no
        // message.
        if (r.size() >= d.maximoLineas) {
            avisa(enFichero(d, QStringLiteral(" pasa de %1 líneas: se lee hasta ahí").arg(d.maximoLineas)));
            return r;
        }
        const QChar c = texto[i];
        if (c == u'\r') {
            r.append(actual);
            actual.clear();
            pendiente = false;
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
        } else if (actual.size() >= d.maximoLargo) {
            // The long line is left out whole, with all that follows it. One of exactly
            // maximoLargo characters passes, as its CR is tested first.
            avisa(enLineaFichero(d, int(r.size()) + 1,
                                 QStringLiteral("pasa de %1 caracteres; se lee hasta la línea anterior").arg(d.maximoLargo)));
            return r;
        } else {
            // An LF that does not follow a CR stays in the line as a character.
            actual.append(c);
            pendiente = true;
        }
    }
    if (pendiente && r.size() < d.maximoLineas)
        r.append(actual);
    else if (pendiente)
        avisa(enFichero(d, QStringLiteral(" pasa de %1 líneas: se lee hasta ahí").arg(d.maximoLineas)));
    return r;
}

LecturaSecciones leeSeccionesDeTexto(const DeclaracionSecciones& d, const QString& texto) {
    LecturaSecciones r;
    r.existe = true;
    QString limite;
    const QStringList todas = lineasDeSecciones(d, texto, &limite);
    int actual = 0;
    for (const QString& linea : todas) {
        if (esMarca(linea)) {
            actual = numeroDeMarca(linea);
            r.ultimaSeccion = std::max(r.ultimaSeccion, actual);
        } else if (actual != 0) {
            // Lines of undeclared or repeated sections are kept too.
            r.lineas.append({linea, actual});
        }
    }
    if (!limite.isEmpty())
        r.avisos.append(limite);
    compruebaDeclaracion(d, todas, r);
    return r;
}

LecturaSecciones leeSeccionesDe(const DeclaracionSecciones& d, const QByteArray& bytes) {
    return leeSeccionesDeTexto(d, decodifica(bytes));
}

LecturaSecciones leeSecciones(const DeclaracionSecciones& d, const QString& ruta) {
    // A file larger than any the declaration allows is not read into memory.
    if (!noEsFicheroNormal(ruta) && !ruta.isEmpty()) {
        const QFileInfo info(buscaNombre(ruta));
        if (info.exists() && info.size() > qint64(d.maximoLineas) * d.maximoLargo) {
            LecturaSecciones r;
            r.existe = true;
            r.excede = true;
            // With the error set as well as excede, grabaSecciones refuses to write over the file
            // when given this result.
            r.error = enFichero(d, QStringLiteral(" es mayor que cualquiera de su clase y no se lee"));
            return r;
        }
    }
    const BytesAjustes b = leeBytesAjustes(ruta);
    // An empty file is read (it lacks every section); a missing one is not.
    LecturaSecciones r = b.existe && !b.error ? leeSeccionesDe(d, b.bytes) : LecturaSecciones{};
    r.existe = b.existe;
    r.error = b.error;
    return r;
}

QByteArray textoSecciones(const DeclaracionSecciones& d, const QList<LineaSeccion>& lineas, int ultima) {
    QString r;
    for (const SeccionDeclarada& s : d.secciones) {
        // Skips instead of stopping, so the declaration's sections need not be in ascending order.
        // A section up to `ultima` without lines still gets its marker, and so reads back as
        // present; lines of an undeclared section are not written.
        if (s.numero > ultima)
            continue;
        r += kAbreMarca + QString::number(s.numero) + kCierraMarca + QStringLiteral("\r\n");
        for (const LineaSeccion& l : lineas)
            if (l.seccion == s.numero)
                r += l.texto + QStringLiteral("\r\n");
    }
    return r.toUtf8();
}

std::optional<QString> grabaSecciones(const DeclaracionSecciones& d, const QList<LineaSeccion>& lineas, int ultima,
                                      const QString& ruta, const LecturaSecciones* leida) {
    // Messages in avisos do not hold back the write; an error of the read does.
    return grabaBytesAjustes(textoSecciones(d, lineas, ultima), ruta, leida && leida->error);
}

}  // namespace ficheros
