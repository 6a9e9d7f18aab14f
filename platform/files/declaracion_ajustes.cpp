/*
 * Reads and writes settings files whose layout is data: a declaration says what each fixed line
 * holds and which fields the records after them have. A read starts from the declared defaults and
 * moves one Cursor first over the fixed lines and then over the records; a line that cannot be
 * used leaves its default standing and adds a message instead of stopping the read. A bad block
 * count does stop it, since the place of the later lines depends on it. Writing takes the same
 * declaration in the same order, so a change to how a type is read here needs its match in the
 * written form. Saving goes through a check that refuses a path whose earlier read failed or that
 * is no regular file.
 */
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

// The ending used when a caller names none, as textoRegistrosDeLineas does; textoAjustes passes
// the declaration's own finLinea.
const QByteArray kFinLineaAjustes = QByteArrayLiteral("\r\n");
// 0xFFFFFF, kept as a double so that it can be compared with the declared bounds directly.
constexpr double kMaximoColor = 16777215;

// A bound as the messages give it: "100", "0.5", "-32767".
QString cifraLimite(double v) {
    return vb::CStrPunto(v);
}

// The message of a value read badly: by its line, or by its item in a file
// read item by item.
QString enLinea(const QString& fichero, bool porElementos, int numero, const QString& campo, const QString& motivo) {
    if (!porElementos) return avisoLinea(fichero, numero, campo, motivo);
    return QStringLiteral("El fichero %1, elemento %2 (%3): %4.").arg(fichero).arg(numero).arg(campo, motivo);
}

// An infinite bound counts as not declared, so the wording follows which of the two are finite: 0
// and 100 give "ha de estar entre 0 y 100", a lone minimum of 1 gives "ha de ser al menos 1".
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
    // strtod sets errno on a failure but does not clear it on success, so an older ERANGE would
    // otherwise be taken for this number's. ERANGE alone is not enough either: "1e-400" may raise
    // it too, and its result is not infinite.
    errno = 0;
    const double v = std::strtod(b.constData(), nullptr);
    return errno == ERANGE && std::isinf(v);
}

// A number line's value, or the reason it is none.
struct Cifra {
    // Look at `motivo` before using this: a number refused for its range is still left here.
    double valor = 0;
    std::optional<QString> motivo;
};

// Turns the line into a number in a fixed order: decimal comma, parse, overflow, rounding, range.
// The messages quote the line as it was read, not the copy with its comma replaced.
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
    // Puts back the overflow that the parse hides: "1e400" becomes infinite here and is refused
    // further down, where a plain 0 could have passed the range check.
    if (desborda(texto))
        c.valor = std::numeric_limits<double>::infinity();
    if (l.tipo == TipoAjuste::Entero || l.tipo == TipoAjuste::Color || l.tipo == TipoAjuste::Bloque) {
        // Refused before the rounding, because an infinite value has no whole number that could be
        // stored later as a qlonglong.
        if (!std::isfinite(c.valor)) {
            c.motivo = QStringLiteral("«%1» %2").arg(linea.trimmed(), fueraDeIntervalo(l));
            return c;
        }
        // The range is checked on the rounded value: with a maximum of 100, "100.4" becomes 100
        // and is taken, while "100.6" becomes 101 and is refused. 2.5 rounds to 2 and 3.5 to 4.
        c.valor = std::nearbyint(c.valor);  // half to even, as the runtime rounds
    }
    // A colour's declared bounds can narrow 0 to kMaximoColor but not widen it.
    const double minimo = l.tipo == TipoAjuste::Color ? std::max(0.0, l.minimo) : l.minimo;
    const double maximo = l.tipo == TipoAjuste::Color ? std::min(kMaximoColor, l.maximo) : l.maximo;
    if (!std::isfinite(c.valor) || c.valor < minimo || c.valor > maximo) {
        // The message has to name the bounds really applied: a colour declared without limits is
        // told "entre 0 y 16777215".
        LineaDeclarada acotada = l;
        acotada.minimo = minimo;
        acotada.maximo = maximo;
        c.motivo = QStringLiteral("«%1» %2").arg(linea.trimmed(), fueraDeIntervalo(acotada));
    }
    return c;
}

// The text of one value as its line holds it, without the line ending. A missing value gives empty
// text, which keeps the line in its place in the file.
QString formaEscritaAjuste(const LineaDeclarada& l, const QVariant& v) {
    if (!v.isValid())
        return QString();
    switch (l.tipo) {
    case TipoAjuste::Numero:
    case TipoAjuste::Entero:
    case TipoAjuste::Color: {
        // Text kept as it was typed goes out untouched, ahead of `formato` and `impreso`.
        if (l.comoSeTeclea && v.typeId() == QMetaType::QString)
            return v.toString();
        QString n;
        // A float is formatted as a float: widened to double first, 0.1f is 0.10000000149011612
        // and its extra digits could show.
        if (!l.formato.isEmpty())
            n = v.typeId() == QMetaType::Float ? vb::FormatPunto(v.toFloat(), l.formato)
                                               : vb::FormatPunto(v.toDouble(), l.formato);
        else
            n = l.tipo != TipoAjuste::Numero           ? QString::number(v.toLongLong())
                : v.typeId() == QMetaType::Float ? vb::CStrPunto(v.toFloat())
                                                 : vb::CStrPunto(v.toDouble());
        if (!l.impreso)
            return n;
        // The sign's place is kept and a space follows: 5 is written " 5 " and -5 is written "-5
        // ".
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

// A template because fixed lines and record fields come in lists of different types; both are used
// through LineaDeclarada.
template <class Campo>
ValoresAjustes defectosDe(const QList<Campo>& lineas) {
    ValoresAjustes v;
    for (const LineaDeclarada& l : lineas)
        v.fija(l.campo, l.defecto);
    return v;
}

QString listaAdmitidos(const QList<double>& admitidos) {
    QStringList r;
    for (double v : admitidos)
        r.append(vb::CStrPunto(v));
    return r.join(QStringLiteral(", "));
}

// Where a read of groups of lines stands.
struct Cursor {
    Cursor(const QString& texto, const QString& nombre, bool elementos)
        : lector(LectorAjustes::deTexto(texto)), fichero(nombre), porElementos(elementos) {}
    LectorAjustes lector;
    QString fichero;
    bool porElementos = false;
    int numero = 0;   // lines (items) read, a block's lines too
    int leidas = 0;   // declared lines read
    QString ultima;   // the last line read
};

// Moves both counters by one. The lines inside a block are read straight from the lector in
// leeGrupo, so they raise `numero` but not `leidas`.
QString siguiente(Cursor& c) {
    c.ultima = c.porElementos ? c.lector.leeTexto() : c.lector.leeLinea();
    ++c.numero;
    ++c.leidas;
    return c.ultima;
}

// One line of a group, numbered `numero`: a fixed line, or a field with its
// record's conditions (an empty obligatory one, a value not allowed).
void leeDeGrupo(const QString& fichero, bool porElementos, int numero, const LineaDeclarada& l,
                const QString& linea, ValoresAjustes& v, QStringList& avisos, bool obligatorio = false,
                const QList<double>& admitidos = {}) {
    // Returning through this skips the fija() at the end, so the field keeps the default it
    // already had in `v`.
    const auto mal = [&](const QString& motivo) {
        avisos.append(enLinea(fichero, porElementos, numero, l.campo, motivo));
    };
    const ValorLeido leido = leeValor(l, linea);
    // An item of nothing but quotes ("") is as empty as an empty line.
    const bool vacio = linea.trimmed().isEmpty() ||
                       (leido.valor.typeId() == QMetaType::QString && leido.valor.toString().trimmed().isEmpty());
    // Comes before the reason of the read, so that an empty obligatory number is reported as empty
    // and not as "no es un número".
    if (obligatorio && vacio)
        return mal(QStringLiteral("está vacío"));
    if (leido.motivo)
        return mal(*leido.motivo);
    // The allowed values are compared as doubles and exactly, after any rounding that leeValor
    // did.
    if (!admitidos.isEmpty() && !admitidos.contains(leido.valor.toDouble()))
        return mal(QStringLiteral("«%1» no es uno de %2").arg(linea.trimmed(), listaAdmitidos(admitidos)));
    v.fija(l.campo, leido.valor);
}

// Chosen by overload when a group is made of record fields, which is how `obligatorio` and
// `admitidos` reach the check; a plain fixed line takes the other one with both switched off.
void leeDeGrupo(const QString& fichero, bool porElementos, int numero, const CampoRegistro& c,
                const QString& linea, ValoresAjustes& v, QStringList& avisos) {
    leeDeGrupo(fichero, porElementos, numero, static_cast<const LineaDeclarada&>(c), linea, v, avisos,
               c.obligatorio, c.admitidos);
}

// How a group ended. Only Entero lets the caller go on to whatever follows the group.
enum class FinGrupo {
    Entero,
    Corto,  // the end of the file came first
    Roto,   // a block's count was bad: what follows cannot be read
    Vacio,  // the end group
};

// Reads a group's lines into `valores`, their messages into `avisos`.
template <class Campo>
FinGrupo leeGrupo(Cursor& c, const QList<Campo>& lineas, bool finEnVacio, ValoresAjustes& valores,
                  QStringList& avisos) {
    for (qsizetype k = 0; k < lineas.size(); ++k) {
        const Campo& l = lineas.at(k);
        // Fields read before the end of the file stay in `valores`, and the rest keep the defaults
        // set by the caller.
        if (c.lector.fin())
            return FinGrupo::Corto;
        const QString linea = siguiente(c);
        // Only the group's first line marks the end group; an empty line further down is an
        // ordinary value. The group's other lines are consumed too, so that what is left starts
        // right after it: with 3 fields, 3 lines are passed.
        if (k == 0 && finEnVacio && linea.isEmpty()) {
            for (++k; k < lineas.size() && !c.lector.fin(); ++k)
                siguiente(c);
            return FinGrupo::Vacio;
        }
        if (l.tipo != TipoAjuste::Bloque) {
            leeDeGrupo(c.fichero, c.porElementos, c.numero, l, linea, valores, avisos);
            continue;
        }
        // The line holds how many lines the block has, not its text.
        const Cifra cifra = leeCifra(l, linea);
        if (cifra.motivo) {
            // The lines that follow cannot be told from the ones after
            // the block: the rest of the file is not read.
            avisos.append(enLinea(c.fichero, c.porElementos, c.numero, l.campo, *cifra.motivo));
            return FinGrupo::Roto;
        }
        QStringList partes;
        for (int j = 0; j < int(cifra.valor) && !c.lector.fin(); ++j, ++c.numero) {
            partes.append(c.lector.leeLinea());
            c.ultima = partes.constLast();
        }
        valores.fija(l.campo, partes.join(QStringLiteral("\r\n")));
    }
    return FinGrupo::Entero;
}

// The one reader of records of lines: groups read until the end of the
// file, the rule's maximum or the end group.
template <class Campo>
void leeRegistrosEn(Cursor& c, const QList<Campo>& campos, const ReglaRegistros& regla, RegistrosLeidos& g) {
    // Without fields a group would consume nothing and still end as Entero, so the loop would go
    // on adding empty records.
    while (!campos.isEmpty() && !c.lector.fin()) {
        // Tested before reading, so the lines beyond the maximum stay in the lector, and `deMas`
        // is set only when something really follows the last record.
        if (g.registros.size() >= regla.maximo) {
            g.deMas = true;
            return;
        }
        RegistroLeido r;
        // Nothing of the record has been read yet, so its first line is the next one.
        r.linea = c.numero + 1;
        r.valores = defectosDe(campos);
        const FinGrupo fin = leeGrupo(c, campos, regla.finEnVacio, r.valores, r.avisos);
        if (fin == FinGrupo::Vacio) {
            // What follows the end group is kept as it stands, so that textoRegistrosDeLineas can
            // write it back.
            g.resto = c.lector.leeLineasHastaFin();
            return;
        }
        // A record cut short by the end of the file or by a bad block count is kept only if the
        // rule says so. If it is dropped, its messages survive in `avisosCortado`.
        if (fin == FinGrupo::Entero || regla.cortoCuenta)
            g.registros.append(std::move(r));
        else
            g.avisosCortado = r.avisos;
        if (fin != FinGrupo::Entero)
            return;
    }
}

ReglaRegistros reglaDeAjustes(const DeclaracionAjustes& d) {
    ReglaRegistros r;
    // Zero or less means that the declaration sets no maximum, and the one ReglaRegistros starts
    // with stands.
    if (d.maximoRegistros > 0)
        r.maximo = d.maximoRegistros;
    r.cortoCuenta = d.registroCortoCuenta;
    return r;
}

// Records a line each, their fields split at the declaration's separator.
void leeRegistrosSeparados(Cursor& c, const DeclaracionAjustes& d, RegistrosLeidos& g) {
    const ReglaRegistros regla = reglaDeAjustes(d);
    while (!d.registro.isEmpty() && !c.lector.fin()) {
        if (g.registros.size() >= regla.maximo) {
            g.deMas = true;
            return;
        }
        // A blank line makes no record and ends nothing here, but it is counted, so the numbers in
        // the messages stay true to the file.
        const QString linea = siguiente(c);
        if (linea.trimmed().isEmpty())
            continue;
        RegistroLeido r;
        r.linea = c.numero;
        r.valores = defectosDe(d.registro);
        const QStringList partes = linea.split(d.separadorRegistro);
        // Runs to the shorter of the two lists: with 3 fields and a line of 2 parts, the third
        // field keeps its default without a message. Parts in excess are reported below, and the
        // record is still kept.
        for (qsizetype k = 0; k < d.registro.size() && k < partes.size(); ++k)
            leeDeGrupo(c.fichero, false, c.numero, d.registro.at(k), partes.at(k), r.valores, r.avisos);
        if (partes.size() > d.registro.size())
            r.avisos.append(avisoLinea(c.fichero, c.numero, d.registro.constLast().campo,
                                       QStringLiteral("tiene más de %1 datos").arg(d.registro.size())));
        g.registros.append(std::move(r));
    }
}

void leeLineas(const DeclaracionAjustes& d, const QString& texto, LecturaAjustes& r) {
    Cursor c(texto, d.fichero, d.porElementos);
    RegistrosLeidos g;
    // Records are looked for only after complete fixed lines; otherwise their start is unknown and
    // the rest goes to `lineasSobrantes`.
    if (leeGrupo(c, d.lineas, false, r.valores, r.avisos) == FinGrupo::Entero) {
        if (d.separadorRegistro.isNull())
            leeRegistrosEn(c, d.registro, reglaDeAjustes(d), g);
        else
            leeRegistrosSeparados(c, d, g);
    }
    for (RegistroLeido& registro : g.registros) {
        r.avisos.append(registro.avisos);
        r.valores.registros.push_back(std::move(registro.valores));
    }
    r.avisos.append(g.avisosCortado);
    r.lineasLeidas = c.leidas;
    // After an end group the lector is already at its end and `resto` holds the lines; in the
    // other cases `resto` is empty and the lector gives them.
    r.lineasSobrantes = g.resto + c.lector.leeLineasHastaFin();
    // `numero` covers the lines consumed, those of blocks included, so adding the leftover ones
    // gives the file's total: 12 consumed and 3 left over make 15.
    r.lineasFichero = c.numero + int(r.lineasSobrantes.size());
    r.ultimaLinea = r.lineasSobrantes.isEmpty() ? c.ultima : r.lineasSobrantes.constLast();
}

}  // namespace

QString avisoLinea(const QString& fichero, int numero, const QString& campo, const QString& motivo) {
    // `campo` and `motivo` go in a single arg() call: `motivo` may quote the file's own text, and
    // a "%" followed by a digit in either must not be taken for a place to fill.
    return QStringLiteral("El fichero %1, línea %2 (%3): %4.").arg(fichero).arg(numero).arg(campo, motivo);
}

// Either `valor` or `motivo` is set, not both. Texto keeps the raw line, quotes included, while
// Item goes through leeTexto.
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

// For a caller that has the line already and knows its number; the rule is a group's, so a bad
// line adds a message and leaves `v` as it was.
void leeLineaSuelta(const DeclaracionAjustes& d, int numero, const LineaDeclarada& l, const QString& linea,
                    ValoresAjustes& v, QStringList& avisos) {
    leeDeGrupo(d.fichero, d.porElementos, numero, l, linea, v, avisos);
}

void leeCampoRegistro(const QString& fichero, int numero, const CampoRegistro& c, const QString& texto,
                      ValoresAjustes& v, QStringList& avisos) {
    leeDeGrupo(fichero, false, numero, c, texto, v, avisos);
}

RegistrosLeidos leeRegistrosDeLineas(const QString& fichero, const QList<CampoRegistro>& campos,
                                     const ReglaRegistros& regla, const QByteArray& bytes) {
    Cursor c(decodifica(bytes), fichero, false);
    RegistrosLeidos g;
    leeRegistrosEn(c, campos, regla, g);
    return g;
}

// A '\r' ends a line and a '\n' is dropped, so "a\r\nb" and "a\r\nb\r\n" both give two lines, and
// empty text gives none. escribeGrupo writes the size of this list as the block's count.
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

// `siNo` stands in for a value that is missing, not for one that is there and is 0.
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

// Covers the fixed lines alone; each record gets its own defaults as it is read.
ValoresAjustes valoresPorDefecto(const DeclaracionAjustes& d) {
    return defectosDe(d.lineas);
}

DeclaracionAjustes comoTexto(DeclaracionAjustes d) {
    // Replaces the whole declaration of the line, so its bounds, format and other marks go back to
    // their initial values, and a block becomes a single line of text. The record fields are left
    // as declared.
    for (LineaDeclarada& l : d.lineas)
        l = {l.campo, TipoAjuste::Texto, QString()};
    return d;
}

namespace {

// What noEsFicheroNormal says of a path already found case aside; `hay`
// (when given) gets whether anything is there at all.
std::optional<QString> queHayEn(const QString& real, bool* hay = nullptr) {
    if (hay)
        *hay = false;
    struct stat propio {};
    // lstat looks at the link itself. With stat alone, a link that leads nowhere would look the
    // same as an empty place.
    if (::lstat(QFile::encodeName(real).constData(), &propio) != 0)
        return std::nullopt;  // nothing there
    if (hay)
        *hay = true;
    struct stat destino {};
    if (::stat(QFile::encodeName(real).constData(), &destino) != 0)
        return QStringLiteral("no es un fichero normal, es un enlace que no lleva a ningún fichero");
    // `destino` is what the link leads to, so a link to a regular file is accepted.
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

}  // namespace

std::optional<QString> noEsFicheroNormal(const QString& ruta) {
    return ruta.isEmpty() ? std::nullopt : queHayEn(buscaNombre(ruta));
}

LecturaAjustes leeAjustesDe(const DeclaracionAjustes& d, const QByteArray& bytes) {
    LecturaAjustes r;
    r.existe = true;
    r.valores = valoresPorDefecto(d);
    leeLineas(d, decodifica(bytes), r);
    return r;
}

// Three outcomes: nothing at the path (`existe` false, no error), something that cannot be read
// (`existe` true with `error`), or the bytes.
BytesAjustes leeBytesAjustes(const QString& ruta) {
    BytesAjustes r;
    if (ruta.isEmpty())
        return r;
    // The name is found once: a missing one costs a folder's listing.
    const QString real = buscaNombre(ruta);
    bool hay = false;
    // Asked before opening: opening a FIFO to read it can wait without end for a writer.
    if (const std::optional<QString> raro = queHayEn(real, &hay)) {
        r.existe = true;
        r.error = QStringLiteral("No se puede leer %1: %2.").arg(QFileInfo(ruta).fileName(), *raro);
        return r;
    }
    if (!hay)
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

// The counterpart of leeGrupo: one line per field, and for a block its count and then its lines,
// so "a\r\nb" goes out as 2, a, b.
template <class Campo>
void escribeGrupo(const QList<Campo>& lineas, const ValoresAjustes& v, QByteArray& r,
                  const QByteArray& fin = kFinLineaAjustes) {
    for (const LineaDeclarada& l : lineas) {
        if (l.tipo == TipoAjuste::Bloque) {
            const QStringList partes = lineasDeBloque(v.texto(l.campo));
            r += QByteArray::number(partes.size()) + fin;
            for (const QString& p : partes)
                r += p.toUtf8() + fin;
            continue;
        }
        r += formaEscritaAjuste(l, v.valor(l.campo)).toUtf8() + fin;
    }
}

// The one writer of records of lines.
template <class Campo, class Registros>
void escribeRegistros(const QList<Campo>& campos, const ReglaRegistros& regla, const Registros& registros,
                      const QStringList& resto, QByteArray& r, const QByteArray& fin = kFinLineaAjustes) {
    for (const ValoresAjustes& registro : registros)
        escribeGrupo(campos, registro, r, fin);
    if (!regla.finEnVacio)
        return;
    // The end group needs as many empty lines as a record has, because leeGrupo passes over a
    // whole group before it takes the rest: 3 fields, 3 empty lines, then `resto`.
    for (qsizetype k = 0; k < campos.size(); ++k)
        r += fin;
    for (const QString& linea : resto)
        r += linea.toUtf8() + fin;
}

// Records a line each, their fields joined by the separator.
void escribeRegistrosSeparados(const DeclaracionAjustes& d, const std::vector<ValoresAjustes>& registros,
                               QByteArray& r) {
    for (const ValoresAjustes& registro : registros) {
        QStringList campos;
        for (const LineaDeclarada& l : d.registro)
            campos.append(formaEscritaAjuste(l, registro.valor(l.campo)));
        r += campos.join(d.separadorRegistro).toUtf8() + d.finLinea;
    }
}

}  // namespace

QByteArray textoAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v) {
    // Optional last lines without a value are left out.
    qsizetype escritas = d.lineas.size();
    // Stops at the first line from the end that has a value or is not optional. An optional line
    // without a value before that point is still written, since a line is known by its position:
    // of 5 lines with the last two optional, a value in the fifth keeps all 5, and none in either
    // leaves 3.
    while (escritas > 0 && d.lineas.at(escritas - 1).opcional && !v.tiene(d.lineas.at(escritas - 1).campo))
        --escritas;
    QByteArray r;
    escribeGrupo(d.lineas.first(escritas), v, r, d.finLinea);
    if (d.separadorRegistro.isNull())
        escribeRegistros(d.registro, reglaDeAjustes(d), v.registros, {}, r, d.finLinea);
    else
        escribeRegistrosSeparados(d, v.registros, r);
    return r;
}

QByteArray textoRegistrosDeLineas(const QList<CampoRegistro>& campos, const ReglaRegistros& regla,
                                  const QList<ValoresAjustes>& registros, const QStringList& resto) {
    QByteArray r;
    escribeRegistros(campos, regla, registros, resto, r);
    return r;
}

// The reason not to write, or nothing when writing may go ahead. A path where nothing exists yet
// passes, so a new file can be made.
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
    // The empty path is refused here because noEsFicheroNormal has nothing to say about it.
    if (ruta.isEmpty() || !escribeAtomico(ruta, bytes))
        return QStringLiteral("No se ha podido guardar %1.").arg(QFileInfo(ruta).fileName());
    return std::nullopt;
}

// A null `leida` counts as no failed read. Only its `error` blocks the save; messages about single
// lines do not.
std::optional<QString> grabaAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v, const QString& ruta,
                                    const LecturaAjustes* leida) {
    return grabaBytesAjustes(textoAjustes(d, v), ruta, leida && leida->error);
}

}  // namespace ficheros
