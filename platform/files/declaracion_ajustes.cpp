#include "platform/files/declaracion_ajustes.h"

#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

namespace ficheros {

namespace {

const QByteArray kFinLineaAjustes = QByteArrayLiteral("\r\n");
constexpr double kMaximoColor = 16777215;

// A bound as the messages give it: "100", "0.5", "-32767".
QString cifraLimite(double v) {
    return vb::CStrPunto(v);
}

// The message of a value read badly: by its line, or by its item in a file
// read item by item.
QString enLinea(const DeclaracionAjustes& d, int numero, const QString& campo, const QString& motivo) {
    if (!d.porElementos) return avisoLinea(d.fichero, numero, campo, motivo);
    return QStringLiteral("El fichero %1, elemento %2 (%3): %4.").arg(d.fichero).arg(numero).arg(campo, motivo);
}

QString fueraDeIntervalo(const LineaDeclarada& l) {
    const bool bajo = std::isfinite(l.minimo), alto = std::isfinite(l.maximo);
    if (bajo && alto)
        return QStringLiteral("ha de estar entre %1 y %2").arg(cifraLimite(l.minimo), cifraLimite(l.maximo));
    if (bajo)
        return QStringLiteral("ha de ser al menos %1").arg(cifraLimite(l.minimo));
    return QStringLiteral("ha de ser como mucho %1").arg(cifraLimite(l.maximo));
}

// Whether the leading number is beyond any double ("1e400"): Val reads it
// as 0, where the old runtime stopped on an overflow.
bool desborda(const QString& texto) {
    const QByteArray b = texto.trimmed().toLatin1();
    if (b.isEmpty() || !(std::isdigit(uchar(b.front())) || b.front() == '-' || b.front() == '+' || b.front() == '.'))
        return false;
    errno = 0;
    const double v = std::strtod(b.constData(), nullptr);
    return errno == ERANGE && std::isinf(v);
}

// A number line's value, or the reason it is none.
struct Cifra {
    double valor = 0;
    std::optional<QString> motivo;
};

Cifra leeCifra(const LineaDeclarada& l, const QString& linea) {
    QString texto = linea;
    if (l.comaDecimal)
        texto.replace(u',', u'.');
    bool esNumero = false;
    Cifra c;
    c.valor = LectorAjustes::deTexto(texto).leeNumero(&esNumero);
    if (!esNumero || std::isnan(c.valor)) {
        c.motivo = QStringLiteral("«%1» no es un número").arg(linea.trimmed());
        return c;
    }
    if (desborda(texto))
        c.valor = std::numeric_limits<double>::infinity();
    if (l.tipo == TipoAjuste::Entero || l.tipo == TipoAjuste::Color || l.tipo == TipoAjuste::Bloque) {
        if (!std::isfinite(c.valor)) {
            c.motivo = QStringLiteral("«%1» %2").arg(linea.trimmed(), fueraDeIntervalo(l));
            return c;
        }
        c.valor = std::nearbyint(c.valor);  // half to even, as the runtime rounds
    }
    const double minimo = l.tipo == TipoAjuste::Color ? std::max(0.0, l.minimo) : l.minimo;
    const double maximo = l.tipo == TipoAjuste::Color ? std::min(kMaximoColor, l.maximo) : l.maximo;
    if (!std::isfinite(c.valor) || c.valor < minimo || c.valor > maximo) {
        LineaDeclarada acotada = l;
        acotada.minimo = minimo;
        acotada.maximo = maximo;
        c.motivo = QStringLiteral("«%1» %2").arg(linea.trimmed(), fueraDeIntervalo(acotada));
    }
    return c;
}

QString formaEscritaAjuste(const LineaDeclarada& l, const QVariant& v) {
    if (!v.isValid())
        return QString();
    switch (l.tipo) {
    case TipoAjuste::Numero:
    case TipoAjuste::Entero:
    case TipoAjuste::Color: {
        if (l.comoSeTeclea && v.typeId() == QMetaType::QString)
            return v.toString();
        QString n;
        if (!l.formato.isEmpty())
            n = v.typeId() == QMetaType::Float ? vb::FormatPunto(v.toFloat(), l.formato)
                                               : vb::FormatPunto(v.toDouble(), l.formato);
        else
            n = l.tipo != TipoAjuste::Numero           ? QString::number(v.toLongLong())
                : v.typeId() == QMetaType::Float ? vb::CStrPunto(v.toFloat())
                                                 : vb::CStrPunto(v.toDouble());
        if (!l.impreso)
            return n;
        return (n.startsWith(u'-') ? n : u' ' + n) + u' ';
    }
    case TipoAjuste::Logico:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case TipoAjuste::Fecha:
        return u'#' + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'#';
    default:
        return v.toString();
    }
}

ValoresAjustes defectosDe(const QList<LineaDeclarada>& lineas) {
    ValoresAjustes v;
    for (const LineaDeclarada& l : lineas)
        v.fija(l.campo, l.defecto);
    return v;
}

// Reads the declared lines into `valores`; false when the rest of the file
// cannot be read (the end came first, or a block's count was bad). `ultima`
// follows the last line read.
bool leeGrupo(const DeclaracionAjustes& d, const QList<LineaDeclarada>& lineas, LectorAjustes& lector, int& numero,
              ValoresAjustes& valores, LecturaAjustes& r, QString& ultima) {
    for (const LineaDeclarada& l : lineas) {
        if (lector.fin())
            return false;
        const QString linea = d.porElementos ? lector.leeTexto() : lector.leeLinea();
        ultima = linea;
        ++numero;
        ++r.lineasLeidas;
        if (l.tipo != TipoAjuste::Bloque) {
            leeLineaSuelta(d, numero, l, linea, valores, r.avisos);
            continue;
        }
        const Cifra c = leeCifra(l, linea);
        if (c.motivo) {
            // The lines that follow cannot be told from the ones after
            // the block: the rest of the file is not read.
            r.avisos.append(enLinea(d, numero, l.campo, *c.motivo));
            return false;
        }
        QStringList partes;
        for (int k = 0; k < int(c.valor) && !lector.fin(); ++k, ++numero) {
            partes.append(lector.leeLinea());
            ultima = partes.constLast();
        }
        valores.fija(l.campo, partes.join(QStringLiteral("\r\n")));
    }
    return true;
}

void leeLineas(const DeclaracionAjustes& d, const QString& texto, LecturaAjustes& r) {
    LectorAjustes lector = LectorAjustes::deTexto(texto);
    int numero = 0;
    QString ultima;
    const auto fin = [&] {
        r.lineasSobrantes = lector.leeLineasHastaFin();
        r.lineasFichero = numero + int(r.lineasSobrantes.size());
        r.ultimaLinea = r.lineasSobrantes.isEmpty() ? ultima : r.lineasSobrantes.constLast();
    };
    if (!leeGrupo(d, d.lineas, lector, numero, r.valores, r, ultima))
        return fin();
    while (!d.registro.isEmpty() && !lector.fin() &&
           (d.maximoRegistros <= 0 || int(r.valores.registros.size()) < d.maximoRegistros)) {
        ValoresAjustes registro = defectosDe(d.registro);
        const int antes = r.lineasLeidas;
        if (!leeGrupo(d, d.registro, lector, numero, registro, r, ultima)) {
            if (d.registroCortoCuenta && r.lineasLeidas > antes)
                r.valores.registros.push_back(registro);
            return fin();
        }
        r.valores.registros.push_back(registro);
    }
    fin();
}

}  // namespace

QString avisoLinea(const QString& fichero, int numero, const QString& campo, const QString& motivo) {
    return QStringLiteral("El fichero %1, línea %2 (%3): %4.").arg(fichero).arg(numero).arg(campo, motivo);
}

ValorLeido leeValor(const LineaDeclarada& l, const QString& linea) {
    ValorLeido r;
    switch (l.tipo) {
    case TipoAjuste::Texto:
        r.valor = linea;
        break;
    case TipoAjuste::Item:
        r.valor = LectorAjustes::deTexto(linea).leeTexto();
        break;
    case TipoAjuste::Logico:
        r.valor = LectorAjustes::deTexto(linea).leeLogico();
        break;
    case TipoAjuste::Fecha: {
        bool esFecha = false;
        const QDateTime f = LectorAjustes::deTexto(linea).leeFecha(&esFecha);
        if (esFecha && f.isValid())
            r.valor = f.date();
        else
            r.motivo = QStringLiteral("«%1» no es una fecha").arg(linea.trimmed());
        break;
    }
    default: {
        const Cifra c = leeCifra(l, linea);
        if (c.motivo)
            r.motivo = c.motivo;
        else if (l.tipo == TipoAjuste::Numero)
            r.valor = c.valor;
        else if (l.tipo == TipoAjuste::Bloque)
            r.valor = QString();  // a block read alone: its count, no lines
        else
            r.valor = qlonglong(c.valor);
        break;
    }
    }
    return r;
}

QString formaEscrita(const LineaDeclarada& l, const QVariant& v) {
    return formaEscritaAjuste(l, v);
}

void leeLineaSuelta(const DeclaracionAjustes& d, int numero, const LineaDeclarada& l, const QString& linea,
                    ValoresAjustes& v, QStringList& avisos) {
    const ValorLeido r = leeValor(l, linea);
    if (r.motivo)
        avisos.append(enLinea(d, numero, l.campo, *r.motivo));
    else
        v.fija(l.campo, r.valor);
}

QStringList lineasDeBloque(const QString& texto) {
    QStringList r;
    QString actual;
    for (const QChar c : texto) {
        if (c == u'\r') {
            r.append(actual);
            actual.clear();
        } else if (c != u'\n') {
            actual.append(c);
        }
    }
    if (!actual.isEmpty())
        r.append(actual);
    return r;
}

double ValoresAjustes::numero(const QString& campo, double siNo) const {
    const QVariant v = valor(campo);
    return v.isValid() ? v.toDouble() : siNo;
}

int ValoresAjustes::entero(const QString& campo, int siNo) const {
    const QVariant v = valor(campo);
    return v.isValid() ? int(v.toLongLong()) : siNo;
}

QString LecturaAjustes::aviso() const {
    QStringList todo;
    if (error)
        todo.append(*error);
    todo.append(avisos);
    return todo.join(u'\n');
}

ValoresAjustes valoresPorDefecto(const DeclaracionAjustes& d) {
    return defectosDe(d.lineas);
}

std::optional<QString> noEsFicheroNormal(const QString& ruta) {
    if (ruta.isEmpty())
        return std::nullopt;
    const QString real = buscaNombre(ruta);
    struct stat propio {};
    if (::lstat(QFile::encodeName(real).constData(), &propio) != 0)
        return std::nullopt;  // nothing there
    struct stat destino {};
    if (::stat(QFile::encodeName(real).constData(), &destino) != 0)
        return QStringLiteral("no es un fichero normal, es un enlace que no lleva a ningún fichero");
    if (S_ISREG(destino.st_mode))
        return std::nullopt;
    QString que;
    if (S_ISDIR(destino.st_mode))
        que = QStringLiteral("una carpeta");
    else if (S_ISFIFO(destino.st_mode))
        que = QStringLiteral("una tubería FIFO");
    else if (S_ISCHR(destino.st_mode) || S_ISBLK(destino.st_mode))
        que = QStringLiteral("un dispositivo");
    else
        que = QStringLiteral("algo que no es un fichero");
    if (S_ISLNK(propio.st_mode))
        que = QStringLiteral("un enlace a ") + que;
    return QStringLiteral("no es un fichero normal, es ") + que;
}

LecturaAjustes leeAjustesDe(const DeclaracionAjustes& d, const QByteArray& bytes) {
    LecturaAjustes r;
    r.existe = true;
    r.valores = valoresPorDefecto(d);
    leeLineas(d, decodifica(bytes), r);
    return r;
}

BytesAjustes leeBytesAjustes(const QString& ruta) {
    BytesAjustes r;
    if (const std::optional<QString> raro = noEsFicheroNormal(ruta)) {
        r.existe = true;
        r.error = QStringLiteral("No se puede leer %1: %2.").arg(QFileInfo(ruta).fileName(), *raro);
        return r;
    }
    const QString real = buscaNombre(ruta);
    if (ruta.isEmpty() || !QFileInfo::exists(real))
        return r;
    r.existe = true;
    bool ok = false;
    r.bytes = leeBytes(real, &ok);
    if (!ok)
        r.error = QStringLiteral("No se puede leer el fichero %1.").arg(QFileInfo(real).fileName());
    return r;
}

LecturaAjustes leeAjustes(const DeclaracionAjustes& d, const QString& ruta) {
    return leeDeFichero<LecturaAjustes>(ruta, [&d](const QByteArray& b) { return leeAjustesDe(d, b); });
}

namespace {

void escribeGrupo(const QList<LineaDeclarada>& lineas, const ValoresAjustes& v, QByteArray& r) {
    for (const LineaDeclarada& l : lineas) {
        if (l.tipo == TipoAjuste::Bloque) {
            const QStringList partes = lineasDeBloque(v.texto(l.campo));
            r += QByteArray::number(partes.size()) + kFinLineaAjustes;
            for (const QString& p : partes)
                r += p.toUtf8() + kFinLineaAjustes;
            continue;
        }
        r += formaEscritaAjuste(l, v.valor(l.campo)).toUtf8() + kFinLineaAjustes;
    }
}

}  // namespace

QByteArray textoAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v) {
    // Optional last lines without a value are left out.
    qsizetype escritas = d.lineas.size();
    while (escritas > 0 && d.lineas.at(escritas - 1).opcional && !v.tiene(d.lineas.at(escritas - 1).campo))
        --escritas;
    QByteArray r;
    escribeGrupo(d.lineas.first(escritas), v, r);
    if (!d.registro.isEmpty())
        for (const ValoresAjustes& registro : v.registros)
            escribeGrupo(d.registro, registro, r);
    return r;
}

std::optional<QString> noSeGraba(const QString& ruta, bool leidaFallida) {
    const QString nombre = QFileInfo(ruta).fileName();
    if (leidaFallida)
        return QStringLiteral("No se guarda %1: no se pudo leer y se perdería lo que tiene.").arg(nombre);
    if (const std::optional<QString> raro = noEsFicheroNormal(ruta))
        return QStringLiteral("No se guarda %1: %2.").arg(nombre, *raro);
    return std::nullopt;
}

std::optional<QString> grabaBytesAjustes(const QByteArray& bytes, const QString& ruta, bool lecturaFallida) {
    if (std::optional<QString> no = noSeGraba(ruta, lecturaFallida))
        return no;
    if (ruta.isEmpty() || !escribeAtomico(ruta, bytes))
        return QStringLiteral("No se ha podido guardar %1.").arg(QFileInfo(ruta).fileName());
    return std::nullopt;
}

std::optional<QString> grabaAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v, const QString& ruta,
                                    const LecturaAjustes* leida) {
    return grabaBytesAjustes(textoAjustes(d, v), ruta, leida && leida->error);
}

}  // namespace ficheros
