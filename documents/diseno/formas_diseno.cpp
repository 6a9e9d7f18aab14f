/*
 * Converts the text forms found in layout records: counts, numbers with a trailing text,
 * multi-line texts and paths. The functions keep no state and return new values. Line cutting
 * expects CR-based line ends, so widget text goes through aCrLf first.
 */
#include "documents/diseno/formas_diseno.h"

#include "core/basico/conversiones.h"
#include "platform/vb/numeros.h"

#include <QRegularExpression>

namespace diseno {

namespace {

bool esCifraOPunto(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

qsizetype finDelNumero(const QString& v) {
    qsizetype i = 0;
    while (i < v.size() && esCifraOPunto(v[i]))
        ++i;
    return i;
}

}  // namespace

double valor(const QString& texto) {
    return vb::Val(texto);
}

// Text that overflows or falls outside 0 to 255 counts as 0, an empty block.
int cuenta(const QString& texto) {
    bool ok = true;
    const int n = vb::CInt(vb::Val(texto), &ok);
    return ok && n >= 0 && n <= 255 ? n : 0;
}

QString numeroGeneral(const QString& texto) {
    return Basico::Numero_SQL(vb::Val(texto));
}

// "12.5cm" gives "12.5" as written, and Devuelve_Resto_Texto gives "cm"; only a wholly numeric
// text is reformatted.
QString Devuelve_Parte_Numerica(const QString& v) {
    const qsizetype fin = finDelNumero(v);
    if (fin == v.size())
        return numeroGeneral(v);
    return v.left(fin);
}

QString Devuelve_Resto_Texto(const QString& v) {
    return v.mid(finDelNumero(v));
}

QString Normaliza_Numeros(const QString& v) {
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
    QStringList partes = v.split(u'@');
    // Each part is judged alone: "1,5@Total, neto" becomes "1.5@Total, neto".
    for (QString& p : partes) {
        QString conPunto = p;
        conPunto.replace(u',', u'.');
        if (numero.match(conPunto).hasMatch())
            p = conPunto;
    }
    return partes.join(u'@');
}

// CR closes a line and LF is dropped, except as the last character, where it closes one more:
// "a\r\n" gives "a" and "". A bare LF in the middle joins its neighbours, and an empty text gives
// no lines.
QStringList cortaLineas(const QString& texto) {
    QStringList lineas;
    QString actual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        const bool ultimo = i == texto.size() - 1;
        if (c == u'\r') {
            lineas.append(actual);
            actual.clear();
        } else if (c == u'\n') {
            if (ultimo) {
                lineas.append(actual);
                actual.clear();
            }
        } else {
            actual.append(c);
            if (ultimo) {
                lineas.append(actual);
                actual.clear();
            }
        }
    }
    return lineas;
}

QString aCrLf(const QString& textoWidget) {
    QString t = textoWidget;
    // Reduced to LF first; otherwise existing CR LF pairs would be doubled.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

QString deCrLf(const QString& textoCaja) {
    QString t = textoCaja;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// Counts from 1, with 0 for no separator: "C:\docs\a.ini" gives 8.
int PosBarra(const QString& cadena) {
    const qsizetype a = cadena.lastIndexOf(u'\\');
    const qsizetype b = cadena.lastIndexOf(u'/');
    return int(std::max(a, b) + 1);
}

QString SoloArchivo(const QString& cadena) {
    const int p = PosBarra(cadena);
    return p == 0 ? QString("") : cadena.mid(p);
}

QString SoloDirectorio(const QString& cadena) {
    const int p = PosBarra(cadena);
    return p == 0 ? QString("") : cadena.left(p - 1);
}

}  // namespace diseno
