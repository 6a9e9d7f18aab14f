#pragma once
// Remembered answers: pregs.ini in the data folder holds, for each question
// whose "No volver a preguntar" box was ticked, three lines: the message,
// the heading and the answer code (1 Sí, 2 No). A question is its message
// and heading together, compared exactly. The file lies in the data folder,
// so every station sharing it shares the answers.

#include <QString>
#include <QStringList>
#include <array>

namespace preguntas {

inline constexpr int kSi = 1;
inline constexpr int kNo = 2;

inline const QString kFichero = QStringLiteral("pregs.ini");

// The remembered answer of the question, 0 when none (no file, no entry, or
// an answer line that is no number).
int Preguntado(const QString& Mensaje, const QString& Encabezado);
// Appends one entry (the file is written whole). A message or heading holding a line break cannot be
// kept in a line-per-item file and is not remembered (false).
bool Graba_Respuesta(const QString& Mensaje, const QString& Encabezado, int Valor);
// Removes every entry of the question and keeps the others in their order.
// The file is replaced atomically: a failure leaves the old one whole. With
// no file, an empty one is left.
bool Elimina_Grabacion_Respuesta(const QString& Mensaje, const QString& Encabezado);
// What the file could not give ("" when all is well): a pregs.ini that is
// not a plain file is read as no answers and never replaced.
QString avisoFichero();

// The questions "Preguntas y alertas" lists, by title; the last one's title
// is hidden (nothing asks it yet).
struct Conocida {
    const char* titulo;
    const char* pregunta;
    bool visible;
};
inline constexpr int kConocidas = 7;
const std::array<Conocida, kConocidas>& conocidas();

}  // namespace preguntas
