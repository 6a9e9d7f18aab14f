/*
 * Turns a file of records into a list of RegistroLeido and back, as its declaration says. One-line
 * records are split here, in leeItems, while records of several lines go to leeRegistrosDeLineas.
 * That second shape takes its rule from reglaDeGrupos both when read and when written, so a change
 * there moves reader and writer together. Writing makes all the bytes first, then hands them to
 * grabaBytesAjustes.
 */
#include "platform/files/declaracion_registros.h"

#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"

namespace ficheros {

namespace {

const QByteArray kFinLineaRegistro = QByteArrayLiteral("\r\n");

void leeItems(const DeclaracionRegistros& d, LectorAjustes& lector, LecturaRegistros& l) {
    int numero = 0;
    while (!lector.fin()) {
        const QString linea = lector.leeLinea();
        // Counted before the blank test, so that messages give the line's place in the file.
        ++numero;
        if (linea.trimmed().isEmpty())
            continue;
        // Tested only when a line with something in it turns up: blank lines after the last
        // allowed record do not set deMas.
        if (l.registros.size() >= d.maximo) {
            l.deMas = true;
            return;
        }
        RegistroLeido r;
        r.linea = numero;
        // Every field starts at its default, so the loop below may stop where the line does: with
        // three optional fields and the line "LPT1", the second and third keep theirs.
        for (const CampoRegistro& c : d.campos)
            r.valores.fija(c.campo, c.defecto);
        LectorAjustes items = LectorAjustes::deTexto(linea);
        for (const CampoRegistro& c : d.campos) {
            if (items.fin() && !c.obligatorio)
                break;
            // The sequential input has already taken the item: its text is
            // read as it stands, quotes and trailing blanks gone.
            CampoRegistro tal = c;
            if (tal.tipo == TipoAjuste::Item)
                tal.tipo = TipoAjuste::Texto;
            leeCampoRegistro(d.fichero, numero, tal, items.fin() ? QString() : items.leeTexto().trimmed(), r.valores,
                             r.avisos);
        }
        if (!items.fin())
            r.avisos.append(avisoLinea(d.fichero, numero, d.campos.isEmpty() ? QString() : d.campos.back().campo,
                                       QStringLiteral("tiene más de %1 datos").arg(d.campos.size())));
        l.registros.append(r);
    }
}

// Groups of lines: a settings file's record, read by its one reader.
ReglaRegistros reglaDeGrupos(const DeclaracionRegistros& d) {
    ReglaRegistros r;
    r.maximo = d.maximo;
    r.cortoCuenta = true;
    r.finEnVacio = d.finEnVacio;
    return r;
}

QString itemEscrito(const CampoRegistro& c, const QVariant& v) {
    const QString t = formaEscrita(c, v);
    return c.tipo == TipoAjuste::Item || c.tipo == TipoAjuste::Texto ? u'"' + t + u'"' : t;
}

}  // namespace

// deMas does not count here: a file cut at the maximum is still ok, so the caller has to look at
// deMas itself.
bool LecturaRegistros::ok() const {
    if (error)
        return false;
    for (const RegistroLeido& r : registros)
        if (!r.ok())
            return false;
    return true;
}

QString LecturaRegistros::aviso() const {
    QStringList todo;
    if (error)
        todo.append(*error);
    for (const RegistroLeido& r : registros)
        todo.append(r.avisos);
    return todo.join(u'\n');
}

LecturaRegistros leeRegistrosDe(const DeclaracionRegistros& d, const QByteArray& bytes) {
    LecturaRegistros l;
    l.existe = true;
    if (d.forma == FormaRegistro::Items) {
        LectorAjustes lector = LectorAjustes::deTexto(decodifica(bytes));
        leeItems(d, lector, l);
        return l;
    }
    RegistrosLeidos g = leeRegistrosDeLineas(d.fichero, d.campos, reglaDeGrupos(d), bytes);
    l.registros = std::move(g.registros);
    l.resto = std::move(g.resto);
    l.deMas = g.deMas;
    return l;
}

LecturaRegistros leeRegistros(const DeclaracionRegistros& d, const QString& ruta) {
    return leeDeFichero<LecturaRegistros>(ruta, [&d](const QByteArray& b) { return leeRegistrosDe(d, b); });
}

QByteArray textoRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                          const QStringList& resto) {
    if (d.forma == FormaRegistro::Lineas)
        return textoRegistrosDeLineas(d.campos, reglaDeGrupos(d), registros, resto);
    QByteArray r;
    for (const ValoresAjustes& v : registros) {
        // Counts back to the last field with a value. With values in the first and third of four
        // fields, dados is 3: the fourth is left out and the second still takes its place between
        // commas. A record with no value at all gives an empty line, which leeItems skips.
        qsizetype dados = d.campos.size();
        while (dados > 0 && !v.tiene(d.campos.at(dados - 1).campo))
            --dados;
        QStringList items;
        for (qsizetype k = 0; k < dados; ++k)
            items.append(itemEscrito(d.campos.at(k), v.valor(d.campos.at(k).campo)));
        r += items.join(u',').toUtf8() + kFinLineaRegistro;
    }
    return r;
}

std::optional<QString> grabaRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                                      const QString& ruta, const LecturaRegistros* leida, const QStringList& resto) {
    // Only an error of the whole read refuses the write; bad fields in `leida` do not.
    return grabaBytesAjustes(textoRegistros(d, registros, resto), ruta, leida && leida->error);
}

}  // namespace ficheros
