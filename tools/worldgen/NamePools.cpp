/*
 * Holds the word lists that names are made from, one NamePool for each id, and hands them out by
 * that id. The first call to NamePools::Find runs Build, which writes each pool as one add call of
 * plain strings; add cuts them up with Words and Pieces and joins them to a set of look weights.
 * The map stays unchanged after that, and NameMaker draws from its pools to make people, towns and
 * clubs. A pool whose town and club texts are empty serves people alone. Neighbouring pools share
 * a list of first names, to which Plus adds the local ones.
 */
#include "NamePools.h"

#include <map>
#include <string>

#include "Utf8.h"

namespace {

// Words are separated by spaces; an underscore inside a town piece or club form is a space.
std::vector<std::string> Words(std::string_view text, char separator = ' ') {
  std::vector<std::string> out;
  for (std::string& w : Utf8::Split(text, separator)) {
    std::string t = Utf8::Trim(w);
    // Some literals begin with a blank right after one that ends with a blank, as with "Ross " and
    // " Tennent", and two blanks in a row can leave an empty piece. If it were kept, a person
    // could be given an empty surname. The test also turns an empty text into an empty list, which
    // is what ClubName looks for before it starts.
    if (t.empty()) continue;
    // The underscores change only now, after the split and the trim, so De_Luca stays one surname
    // and comes out as "De Luca". Working byte by byte does no harm to accented letters: in UTF-8
    // the byte of an underscore never occurs inside a longer character.
    for (char& c : t)
      if (c == '_') c = ' ';
    out.push_back(t);
  }
  return out;
}

// Town pieces don't go through Words, because TownPiece::Parse has to get the raw piece, with its
// underscores, its mark after "=" and its two forms around "/". Words would have turned the
// underscores into blanks first, so that Villa_=f reached Parse as "Villa =f".
std::vector<TownPiece> Pieces(std::string_view text) {
  std::vector<TownPiece> out;
  for (const std::string& w : Utf8::Split(text, ' '))
    if (std::string t = Utf8::Trim(w); !t.empty()) out.push_back(TownPiece::Parse(t));
  return out;
}

// Puts nothing between the two texts, so the second one has to begin with a blank: without it, the
// last shared name and the first local one would run together into a single word. The result is a
// temporary string, which lives until the add call it is passed to has ended; add has copied the
// words out by then.
std::string Plus(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// Being in the unnamed namespace, this is a different type from the Looks of Looks.h. The two
// still have to agree: each set below has three skin weights and six hair weights, the same as
// kSkinCount and kHairCount there. A new skin tone or hair colour needs a new weight in every set.
struct Looks {
  std::vector<int> skin, hair;
};

// Skin tones: light, medium, dark. Hair colours: black, dark brown, brown, light brown, blond, red.
const Looks kNorthern{{88, 8, 4}, {6, 22, 30, 20, 18, 4}};
// The weights of each list add up to 100 in all the sets, so one can be read as a percentage. Here
// the skin gives 76 + 14 + 10 and the hair 14 + 32 + 30 + 14 + 8 + 2. Keep the sum when changing
// one, or the numbers can no longer be compared between sets.
const Looks kWestern{{76, 14, 10}, {14, 32, 30, 14, 8, 2}};
// The 0 at the end gives red hair no share here. It is written out all the same, because only its
// place in the row tells which colour a weight belongs to, and each list keeps its full length.
const Looks kSouthern{{62, 30, 8}, {30, 42, 20, 6, 2, 0}};
const Looks kEastern{{90, 8, 2}, {10, 30, 32, 18, 9, 1}};
const Looks kLatin{{34, 50, 16}, {52, 36, 10, 2, 0, 0}};
const Looks kBrazil{{30, 40, 30}, {56, 32, 10, 2, 0, 0}};
const Looks kEastAsian{{40, 60, 0}, {86, 12, 2, 0, 0, 0}};
const Looks kSouthAsian{{4, 80, 16}, {88, 12, 0, 0, 0, 0}};
const Looks kArab{{12, 80, 8}, {74, 24, 2, 0, 0, 0}};
const Looks kAfrican{{0, 10, 90}, {96, 4, 0, 0, 0, 0}};
const Looks kNorthAfrican{{10, 72, 18}, {78, 20, 2, 0, 0, 0}};
const Looks kMixed{{50, 26, 24}, {30, 30, 20, 10, 8, 2}};

// First names shared by neighbouring pools.
constexpr std::string_view kAngloFirst =
    "Aaron Adam Alfie Ben Callum Charlie Connor Dan Dean Elliot Ethan Finn George Harvey Isaac Jack Jake Jamie Joe "
    "Jordan Josh Kieran Lewis Liam Luke Mason Matt Max Nathan Oliver Reece Ryan Sam Scott Tom Tyler Will Zach "
    "Alex Lee Rob Craig Stuart Toby Rory Harry Alfred Jude Louis Archie Ellis Morgan";
// The compiler joins the literals of a list into one text with nothing in between, so the blank at
// the end of each line is what keeps its last name apart from the first of the next line. Take
// care of it when adding or rewrapping names.
constexpr std::string_view kSpanishFirst =
    "Adrián Álvaro Alberto Alejandro Andrés Antonio Borja Carlos César Dani Diego Eduardo Enrique Fernando Gonzalo "
    "Guillermo Héctor Hugo Ignacio Iker Jaime Javier Jesús Jorge José Juan Julián Luis Manuel Marcos Mario Miguel "
    "Nacho "
    "Óscar Pablo Pedro Rafael Ramón Raúl Roberto Rubén Samuel Santiago Sergio Tomás Unai Víctor Xabier Aitor Rodrigo";
constexpr std::string_view kLatinFirst =
    "Agustín Alan Alexis Bruno Camilo Cristian Damián Daniel Diego Eduardo Emiliano Esteban Facundo Federico Felipe "
    "Franco Gabriel Gastón Germán Gonzalo Hernán Iván Jairo Joaquín Jonathan Jorge Juan Julián Leandro Lucas Luciano "
    "Marcelo Matías Mauricio Maximiliano Nahuel Nicolás Pablo Ramiro Renato Ricardo Rodrigo Santiago Sebastián Tomás "
    "Walter Wilmer Yeferson Brayan Andrés Kevin Jhon";
constexpr std::string_view kPortugueseFirst =
    "André António Bernardo Bruno Carlos Daniel David Diogo Duarte Eduardo Fábio Filipe Francisco Gonçalo Guilherme "
    "Henrique Hugo Igor Ivo João Joaquim Jorge José Luís Manuel Marco Mário Martim Miguel Nuno Paulo Pedro Rafael "
    "Renato Ricardo Rodrigo Rúben Rui Samuel Sérgio Simão Tiago Tomás Vasco Vítor Afonso Lourenço";
constexpr std::string_view kBrazilFirst =
    "Adriano Alex Anderson André Arthur Caio Carlos Cauã Cléber Danilo Diego Douglas Eduardo Emerson Éverton Fabrício "
    "Felipe Gabriel Guilherme Gustavo Heitor Higor Igor Jean Jefferson João Jorge Juliano Leandro Leonardo Lucas "
    "Luiz Marcelo Marcos Mateus Murilo Otávio Pedro Rafael Renan Ricardo Rodrigo Samuel Thiago Vinícius Wellington "
    "Wesley Yuri Luan Davi Ruan";
constexpr std::string_view kFrenchFirst =
    "Adrien Alexis Antoine Arthur Aurélien Baptiste Benjamin Bastien Clément Corentin Damien Dylan Enzo Étienne "
    "Florian "
    "Gabriel Guillaume Hugo Jérémy Jordan Julien Kévin Lucas Louis Loïc Mathieu Mathis Maxime Nathan Nicolas Olivier "
    "Pierre Quentin Raphaël Rémi Romain Sébastien Simon Théo Thomas Tristan Valentin Yanis Yohan Bertrand Gaël Lilian";
constexpr std::string_view kFrancoAfricanFirst =
    "Abdoulaye Alassane Amadou Aliou Boubacar Cheikh Daouda Djibril Fodé Habib Ibrahima Idrissa Ismaïla Lamine Mamadou "
    "Moussa Modou Ousmane Pape Saliou Souleymane Sékou Seydou Yacouba Youssouf Adama Bakary Issa Karim Salif Moustapha "
    "Serge Jean-Pierre Franck Hervé Didier Christian Wilfried Arnaud Éric";
constexpr std::string_view kArabicFirst =
    "Abdullah Abdulaziz Abdulrahman Ahmed Ali Amer Anas Bader Fahad Faisal Hamad Hamza Hassan Hussein Ibrahim Jassim "
    "Khalid Majed Mansour Mazen Mohammed Mubarak Nasser Nawaf Omar Osama Rashid Saad Saleh Salman Sami Sultan Tariq "
    "Turki Waleed Yasser Yousef Zaid Ayman Bilal Karim Mahmoud Mustafa";
constexpr std::string_view kMaghrebFirst =
    "Abdelkader Achraf Adel Amine Anis Ayoub Bilal Driss Farid Fouad Hamza Hicham Ilyes Ismaël Karim Khalil "
    "Mehdi Mohamed Mounir Nabil Nassim Omar Rachid Redouane Riyad Sami Samir Sofiane Walid Yacine Yassine Youcef "
    "Younes "
    "Zakaria Aymen Haythem Ramy Seifeddine Wahbi";
constexpr std::string_view kAngloAfricanFirst =
    "Abel Ademola Akin Chidi Chinedu Chukwuma Daniel Ebuka Emeka Emmanuel Ifeanyi Joseph Kelechi Kingsley Michael "
    "Nnamdi Obinna Olamide Oluwaseun Paul Peter Samuel Segun Stephen Tobi Tunde Uche Victor Yusuf Godwin Moses Samson "
    "Felix Isaac Ernest";

// The comparator std::less<> lets Find search with a string_view and build no string for it. The
// map is sorted by id, so the order of the add calls below has no effect on a search.
std::map<std::string, NamePool, std::less<>> Build() {
  std::map<std::string, NamePool, std::less<>> pools;
  // The arguments go by position: id, first names, surnames, town heads, town tails, club forms,
  // percentage of double surnames, looks. Five neighbouring ones are string_views, so the compiler
  // does not notice when two of them are swapped.
  auto add = [&](std::string id, std::string_view first, std::string_view sur, std::string_view heads,
                 std::string_view tails, std::string_view forms, int doubles, const Looks& looks) {
    // NamePool is an aggregate filled in the order of its fields, so a field added in the middle
    // of the struct needs a value at the same place here. Club forms are split at "|" and not at
    // blanks, since a form such as "En Avant {T}" has blanks of its own.
    NamePool p{id,      Words(first), Words(sur), Pieces(heads), Pieces(tails), Words(forms, '|'),
               doubles, looks.skin,   looks.hair};
    // emplace leaves an entry alone when its key is already there, so a second pool with the same
    // id would be dropped without a word and the first one kept. The id is copied for the key,
    // while the pool is moved in with its own copy.
    pools.emplace(id, std::move(p));
  };

  // ClubName puts the town in place of the first {T}, wherever it stands, and skips a form that
  // has none; the bare {T} names the club just like its town. The limit of 24 characters turns
  // none of these down for length: the longest, Calderbridge Wanderers, has 22.
  add("english", kAngloFirst,
      "Ardley Ashworth Barlow Bentley Birch Bramwell Brook Carver Clayton Denton Ellis Fairclough Fenton Garside "
      "Hadley Hale Hartley Holt Kendall Lawton Marsh Mellor Moss Norris Oakley Prescott Quinn Radcliffe Rowley "
      "Thornton "
      "Tolley Wainwright Walsh Webb Whitworth Wilde Yates Harland Kershaw Lowther Pennington Royle Sellers Tapley "
      "Varley "
      "Welland Brindley Catterall Dunmore Eastham Gresley Hebden Ingham Jessop Kilner Lister Mabbott Naylor Ormerod "
      "Pargeter Rigby Shackleton Tennant Upton Vickers Wardle Ackroyd Bassett Cropper Dunstan Everitt Fairbairn "
      "Gaskell",
      "Ash Bram Brack Calder Chat Cold Elm Fen Fern Gran Hal Hart Holm Kes Lark Mar Nor Oak Pen Quar Rad Red Rook Sal "
      "Shel Stan Thorn Tid Wex Whit Wyn Yar Alder Bex Cran Dray Elder Hay Lin Mor Sand Tun",
      "ford ley mere bury wick ton field gate brook combe stead dale hurst worth by ham well thorpe bridge moor holme "
      "wood haven cliff",
      "{T} United|{T} Town|{T} City|{T} Rovers|{T} Athletic|{T} Wanderers|{T} Albion|{T}|{T} County|{T} Borough|"
      "North {T}|Port {T}|{T} Vale",
      0, kWestern);
  // With the three town texts empty, the pool has no pieces and no club forms. PersonName works as
  // usual, but ClubName throws a runtime_error at once. To give such a pool clubs, fill in all
  // three texts, as one left empty is enough to make it throw.
  add("welsh", kAngloFirst,
      "Bowen Cadwal Ellis Griffith Gwyn Howells Jenkins Llewelyn Lloyd Maddox Meredith Morgan "
      "Owens Parry Powell Price Prosser Rees Rhys Thomas Vaughan Watkins Bevan Cadogan Emlyn",
      "", "", "", 0, kNorthern);
  add("scottish", kAngloFirst,
      "Abernethy Baird Buchanan Cairns Cameron Crawford Drummond Dunlop Fergus Galbraith Gilchrist "
      "Gowan Imrie Kerr Lennox Lindsay MacAlister MacInnes MacLeod Mackie Menzies Munro Napier Ogilvie Rennie Ross "
      " Tennent Urquhart Weir Moffat Lamont",
      "Kil Inver Glen Auch Bal Kin Strath Loch Dal Ard Cairn Craig Drum",
      "more burn ross lie ton field wick garry loan hill muir haugh",
      "{T} Thistle|{T} Athletic|{T} Academicals|{T} City|{T} United|{T} FC", 0, kNorthern);
  add("irish", Plus(kAngloFirst, " Cian Darragh Eoin Ciarán Seán Conor Niall Shane Padraig"),
      "Brennan Carroll Cassidy Clancy Corrigan Cullen Dempsey Dolan Dunne Egan Fahey Farrell Flanagan "
      " Hanlon Healy Hennessy Kavanagh Keating Kinsella Madden Mulligan Nolan O'Dowd O'Leary "
      "Quigley Regan Sheridan Sweeney Whelan",
      "", "", "", 0, kNorthern);
  // The underscore decides how a tail joins. "ville" goes straight onto the head, as in
  // Mapleville, while "_Springs" carries its own blank, as in Cedar Springs. Club forms need no
  // underscores, because they are split at "|".
  add("american",
      "Aiden Andrew Austin Blake Brandon Brett Bryce Caleb Cameron Carter Chase Christian Cody Colin Dalton DeAndre "
      "Derek Dominic Dylan Elijah Evan Garrett Grant Hunter Jalen Jared Jordan Justin Kyle Landon Logan Marcus Micah "
      "Miles Nolan Parker Preston Reid Riley Sean Spencer Travis Trevor Tristan Tyler Wyatt Xavier",
      "Abbott Barrett Bishop Boone Bowman Bradford Brewer Burke Caldwell Carlson Chandler Cline Coleman Conway Crane "
      "Dalton Decker Dillard Duncan Ellison Fuller Gentry Hammond Harmon Hayes Holloway Horton Jennings Keller Lambert "
      "Lawson Maddox Mercer Monroe Nash Osborne Patton Pierce Ramsey Reeves Ritter Sawyer Stanton Sutherland "
      "Tate Thornburg Vance Whitaker Wolfe",
      "Cedar Maple Pine Silver River Lake Spring Fair Clear Eagle Stone Red Oak Bay Hill Willow Elk Iron Falcon "
      "Granite "
      "Harbor Prairie Summit Canyon Pioneer",
      "_Falls ville _Springs ton _Creek wood _Valley _Harbor field port _Ridge dale _Point _Bluff",
      "{T} FC|{T} SC|{T} United|FC {T}|{T} City|{T} Athletic|{T} Rangers|{T} Union", 0, kMixed);
  // The local names come on top of the shared ones and do not replace them. An entry added to
  // kAngloFirst therefore reaches this pool and each of the others built on that list.
  add("canadian", Plus(kAngloFirst, " Mathieu Étienne Olivier Gabriel Jacob Noah"),
      "Beaulieu Boucher Campbell Chartrand Cormier Desrosiers Duchesne Gagnon Gauthier Lachance "
      "Lafleur Leclair MacDonald Morin Ouellette Paquette Pelletier Robichaud Tremblay Vachon",
      "", "", "", 0, kMixed);
  add("australian", Plus(kAngloFirst, " Brodie Cooper Hayden Jayden Mitchell Riley"),
      "Atherton Baxter Blackwood Bolton Cartwright Chambers Donnelly Doyle Fitzroy Grieve Hobbs Irwin "
      "Kingsley Kowalski Langford McAuley Morrow Nicholls Quill Radford Sheehan Tolland Vukovic Whiteley",
      "Coo Wal Yar Bun Kar Mur Wol Gin Bar Mil Tal Nar", "onga abah inda alla oona ambi arra ilba undi angle",
      "{T} FC|{T} City|{T} United|{T} Wanderers|{T} Heart", 0, kMixed);
  add("caribbean", Plus(kAngloFirst, " Andre Dwayne Kemar Shamar Rohan Junior Delroy"),
      "Blackwood Bryan Campbell Dixon Ebanks Findlay Grant Hylton Ingram Lawrence McFarlane Morrison Nembhard "
      "Reid Samuels Thompson Whyte Williams Chambers Forbes Gayle",
      "", "", "", 0, kAfrican);
  // Town asks the tail's FormAfter which of two forms, such as nuevo/nueva, follows the chosen
  // head, and gives up the attempt when the head does not take the tail. The name must also keep
  // to 24 characters: "CD Torre de la Sierra" has 21 and passes, while "Deportivo Torre de la
  // Sierra" has 28 and is turned down.
  add("spanish", kSpanishFirst,
      "Aguado Arévalo Arroyo Bermejo Cabrera Calvo Campos Cano Carrasco Castaño Cortés Crespo Delgado "
      " Esteban Ferrer Fuentes Gallardo Garrido Gil Guerrero Ibáñez Lozano Maldonado Márquez "
      " Montero Mora Navarro Nieto Ortega Pastor Peña Prieto Quintana Rojas Rubio Salas Sanz Serrano "
      " Toledo Vega Zamora Aranda Bravo Cuesta Lorente Marín Olmedo Palacios Segura",
      "Torre=f Villa=f Val=m Mon=m Casa=f Alba=f Sierra=f Río=m Peña=f Fuente=f Campo=m Ribera=f Cueva=f Mira=v "
      "Roble=m Olmo=m Álamo=m Aldea=f Vega=f",
      "verde nuevo/nueva mar=m lobos=m blanco/blanca llano=m seco/seca rosa=f alto/alta sol=m cielo=m luna=f rey=m "
      "flores=f _del_Monte _de_la_Sierra",
      "CD {T}|{T} CF|Real {T}|Atlético {T}|UD {T}|SD {T}|Racing {T}|Deportivo {T}|CF {T}|Sporting {T}", 25, kSouthern);
  // The 20 is the chance in percent that PersonName tries a second surname, so fewer people than
  // that end up with two. A second one equal to the first surname or to the first name is cleared,
  // and Fitted leaves it out when the short form would pass 16 characters. Initial, full stop and
  // blanks take four of these, so the two surnames may have 12 letters together.
  add("latin", kLatinFirst,
      "Acosta Aguilar Ayala Bustos Cáceres Cardozo Castillo Cuéllar Duarte Espinoza Figueroa Franco "
      "Galeano Guzmán Jaramillo Lugo Mejía Mendoza Montenegro Morales Núñez Ocampo "
      "Orellana Palacios Quiroga Restrepo Ríos Salazar Sandoval "
      "Velásquez Villalba Chávez Fajardo Lozano",
      "", "", "", 20, kLatin);
  // The underscore at the end of a head, as in Villa_, makes the tail a word of its own. "Club
  // Atlético " takes 14 of the 24 characters, which leaves ten for the town: Río Grande just fits,
  // Monte Verde is one too long. The shorter forms beside it, such as "CA {T}", keep the longer
  // towns in play.
  add("argentine", kLatinFirst,
      " Aguirre Alderete Bustamante Cabral Cardone Cejas Chiappe Coria Ferrero Frías "
      "Galván Garay Godoy Lamas Lucero Maciel Molinari Moyano Olmedo Palacios "
      " Peralta Quiroga Rinaldi Rojas Salvatierra Toledo Urquiza Vera Villalba Zárate Bianchi Ferraro "
      "Gallo Pereyra Ponce Rivero Sarmiento Vallejos",
      "Villa_=f San_=sm Puerto_=m Colonia_=f Santa_=sf Cañada_=f Río_=m Monte_=m Laguna_=f Sierra_=f Paso_=m",
      "Alegre _del_Carmen Dorado/Dorada Esperanza=f Grande Hermoso/Hermosa Largo/Larga Nuevo/Nueva Quemado/Quemada "
      "_del_Rosario _del_Sauce Viejo/Vieja Verde Claro/Clara Justo=sm Cristóbal=sm Jerónimo=sm Vicente=sm "
      "Agustín=sm Ramón=sm Lucía=sf Rosa=sf Inés=sf Teresa=sf Catalina=sf Elena=sf",
      "Club Atlético {T}|CA {T}|Deportivo {T}|{T} Juniors|Sportivo {T}|Unión {T}|Atlético {T}|Club {T}", 10, kLatin);
  // Some of these pieces begin alike, and Town turns such pairs down. It looks at the first three
  // letters of the tail: for "coyan" they are "coy", with which the head "coyo" begins, so this
  // attempt yields no town and ClubName draws again. Each such draw uses up one of its 400
  // attempts.
  add("mexican", Plus(kLatinFirst, " Jesús Alejandro Érick Uriel"),
      "Aguilera Alvarado Ávila Barragán Cervantes Contreras Durán Esquivel Estrada Fierro Gallegos Huerta "
      "Lara Lugo Magaña Mendívil Montes Muñoz Olvera Padilla Rangel Reséndiz Robles "
      "Salcido Tapia Trejo Uribe Valdez Villaseñor Zamudio Arellano Becerra Camacho Delgadillo",
      "Tlaco Ixta Chapu Tepe Atzca Cuauh Tona Zaca Mazat Coyo Oco Teoca Xalo Ame",
      "tlán pec co huacán lco tepec cingo coyan pan ápam",
      "Club {T}|Deportivo {T}|Atlético {T}|{T} FC|Real {T}|Club Deportivo {T}", 15, kLatin);
  add("portuguese", kPortugueseFirst,
      "Abreu Amaral Antunes Azevedo Barros Batista Borges Brandão Castro Coelho Correia "
      "Cruz Esteves Faria Figueiredo Freitas Gaspar Gouveia Lobo Loureiro Machado "
      "Magalhães Marques Matos Medeiros Moreira Nogueira Pacheco Paiva Pinheiro Rebelo Seixas Simões Sobral "
      "Tavelo Brisano Teixeira Valente Vieira Xavier Serrão Cabral",
      "Vila_=f Monte=m Rio=m Santa_=sf São_=sm Ponte_=f Torre=f Castro=m Vale=m Serra=f Freixo=m Porto_=m",
      "mar=m verde novo/nova branco/branca longo/longa seco/seca alto/alta Cova=f Belo/Bela Sol=m Pedra=f "
      "Ribeira=f Velho/Velha Mourão=m _do_Sal _da_Serra Pedro=sm Vicente=sm Mamede=sm Romão=sm Martinho=sm "
      "Brás=sm Luzia=sf Marta=sf Comba=sf Eulália=sf Cristina=sf Bárbara=sf Iria=sf",
      "SC {T}|FC {T}|CD {T}|Sporting {T}|GD {T}|Académico {T}|União {T}|Desportivo {T}", 30, kSouthern);
  // Tails written with a capital become words of their own after any head. The form "{T} Esporte
  // Clube" takes 14 characters besides the town, so it suits towns of up to ten, while "{T} EC"
  // leaves room for 21.
  add("brazilian", kBrazilFirst,
      "Aguiar Albuquerque Andrade Araújo Assis Bastos Bezerra Cavalcanti Damasceno Farias Fagundes "
      " Guimarães Lacerda Leite Lima Louzada Macedo Maia Meireles Monteiro Nascimento "
      "Oliveira Prado Rezende Sampaio Santana Tavares Toledo Vasconcelos Xavier "
      "Bragança Dutra Frota Honorato Moraes Paixão Peixoto",
      "Santa_=sf São_=sm Rio_=m Campo_=m Vila_=f Serra_=f Nova_=af Boa_=af Pedra_=f Lagoa_=f Ponte_=f Vale_=m "
      "Monte_=m",
      "Verde Alegria=f Branco/Branca Bonito/Bonita Azul _do_Sul Novo/Nova Dourado/Dourada Esperança=f "
      "Formoso/Formosa Lindo/Linda Claro/Clara Sereno/Serena Velho/Velha Vista=f Aurora=f Jerônimo=sm "
      "Sebastião=sm Gabriel=sm Tomé=sm Lucas=sm Vicente=sm Luzia=sf Helena=sf Cecília=sf Isabel=sf Inês=sf "
      "Mônica=sf Teresa=sf",
      "{T} EC|{T} FC|EC {T}|Atlético {T}|{T} Esporte Clube|Sport Club {T}|Clube {T}|{T} AC", 25, kBrazil);
  add("capeverdean", kPortugueseFirst,
      "Andrade Barbosa Brito Delgado Duarte Évora Fortes Lopes Monteiro "
      "Pina Semedo Tavares Varela Vaz Moreno Furtado Spencer Cabral",
      "", "", "", 20, kAfrican);
  add("angolan", Plus(kPortugueseFirst, " Mabululu Zito Kialonda"),
      "Bastos Cassoma Dala Domingos Gelson Kapinga Kiese Lukeba Mabiala Massunga Ngola Paulo Quinzinho "
      "Sebastião Tchissola Wanga Zinga Kambala",
      "", "", "", 15, kAfrican);
  // Surnames such as De_Luca need the underscore to stay whole. The tail "_d'Oro" keeps its small
  // d, because Join hands back a tail that starts with a blank before it gets to the step that
  // capitalises.
  add("italian",
      "Alessandro Andrea Antonio Christian Claudio Daniele Davide Edoardo Emanuele Enrico Fabio Federico Filippo "
      "Francesco Gabriele Giacomo Gianluca Giorgio Giovanni Giuseppe Leonardo Lorenzo Luca Manuel Marco Matteo Mattia "
      "Michele Nicola Nicolò Paolo Pietro Riccardo Roberto Salvatore Samuele Simone Stefano Tommaso Valerio Vincenzo "
      "Alberto Dario Fausto Ivano Raffaele Sandro",
      "Amato Barbieri Bellini Benedetti Bernardi Bianco Carbone Cattaneo Costa Cristiani De_Luca "
      "D'Angelo Fabbri Farina Ferrara Fiore Fontana Giordano Grasso Greco Leone Lombardi "
      "Longo Mancuso Mariani Martinelli Messina Monti Morelli Negri Orlando Palumbo Parisi "
      "Piras Rinaldi Riva Ruggiero Sala Santoro Serra Testa Valentini Vitale Guerra Caruso",
      "Castel=m Monte=m Borgo=m Villa=f Porto=m Val=f Ponte=m Pietra=f Fonte=f Colle=m Torre=f Campo=m Rocca=f "
      "Poggio=m Serra=f",
      "fiore=m nero/nera verde lungo/lunga santo/santa franco/franca mare=m rosso/rossa alto/alta bello/bella lago=m "
      "_d'Oro fino/fina vecchio/vecchia chiaro/chiara forte",
      "AC {T}|{T} Calcio|US {T}|AS {T}|Sporting {T}|FC {T}|Virtus {T}|{T} 1912|Polisportiva {T}|SS {T}", 0, kSouthern);
  // Two pools use these three lists, German and Swiss, so they stand here once. Both can therefore
  // arrive at the same town and, with a form they share such as "FC {T}", at the same club; the
  // set of used names in NameMaker turns the second one down.
  constexpr std::string_view germanFirst =
      "Alexander Andreas Benedikt Bastian Christian Daniel David Dennis Dominik Elias Erik Fabian Felix Florian Jakob "
      "Jan Jannik Jonas Julian Kai Lars Leon Lukas Marcel Marco Marius Markus Max Maximilian Moritz Nico Niklas Noah "
      "Oliver Pascal Patrick Paul Philipp Robin Sebastian Simon Stefan Tim Tobias Yannick Kevin Malte Lennart";
  constexpr std::string_view germanTowns =
      "Ober Unter Neu Alt Rosen Linden Eichen Tann Stein Wald Hohen Sonnen Schwarz Birken Falken Buchen Grün Weiden "
      "Erlen Lauter Mühl Roth Breit Kirch";
  // Join writes a letter only once when the head ends with the one the tail begins with: "Wald"
  // and "dorf" give Waldorf, not Walddorf. Keep this in mind when adding a tail, as it changes the
  // spelling with each head that ends in its first letter.
  constexpr std::string_view germanTails =
      "burg hausen dorf feld bach heim au stadt tal hagen brück ingen stedt kirchen";
  add("german", germanFirst,
      "Albrecht Bauer Baumann Beck Berger Busch Dietrich Eckert Engel Fischer Frank Franke Graf Hahn "
      "Hartmann Heinrich Hoffmann Horn Jung Kaiser Keller Klein Krause Krüger Kuhn Lang Lehmann Lorenz "
      "Ludwig Maier Marx Nowak Peters Pohl Roth Sauer Schäfer Schmitt Schreiber Schulte Seidel Sommer Stein "
      "Vogel Voigt Walter Weber Werner Winkler Wolff Ziegler Brenner Haas Kessler",
      germanTowns, germanTails,
      "FC {T}|{T} SV|VfB {T}|SC {T}|TSV {T}|SpVgg {T}|Eintracht {T}|1. FC {T}|Fortuna {T}|VfL {T}|SG {T}|Germania {T}",
      0, kWestern);
  add("swiss", Plus(germanFirst, " Luca Loris Gian Remo Silvan Urs"),
      "Bachmann Bühler Egli Frei Gerber Graf Hess Huber Kälin Keller Meier Moser Ott Räber Rüegg Schmid Steiner Suter "
      " Wyss Zbinden Zürcher Amstutz Blaser Fankhauser",
      germanTowns, germanTails, "FC {T}|{T} Sport|SC {T}|Concordia {T}", 0, kWestern);
  // A hyphen works like a blank, except that it stays visible: "Saint-" and "Martin" give
  // Saint-Martin, and a tail in small letters would be capitalised after it. The hyphen is part of
  // the piece's text and has to stand before the "=" mark.
  add("french", kFrenchFirst,
      "Arnaud Barbier Baudry Bertin Blanchard Bonnet Boucher Bourgeois Brun Carpentier Chevalier Clément Colin Dupuis "
      "Fabre Faure Fleury Fontaine Fournier Gaillard Garnier Gauthier Giraud Guérin Joly Lacroix Lambert Leclerc "
      "Lefèvre Lemaire Leroux Marchand Martel Masson Mercier Morel Moulin Noël Picard Renaud Rey Rolland "
      "Roussel Roux Vasseur Dumas Gilbert Hamon Legrand",
      "Saint-=sm Sainte-=sf Mont=m Beau=am Ville=f Roche=f Belle=af Clair=am Claire=af Font=f Val=m Château=m "
      "Pont=m Bois=m Fleur=f Haut=am Haute=af Grand=am Pré=m Mer=f",
      "fort=m mont=m ville=f lieu=m val=m bourg=m court=f mare=f pierre=f champ=m neuf/neuve fontaine=f rive=f "
      "bois=m -sur-Mer -les-Bains Martin=sm Aubin=sm Rémy=sm Florent=sm Gilles=sm Amand=sm Cyr=sm Privat=sm "
      "Marie=sf Colombe=sf Foy=sf Hélène=sf Anne=sf Geneviève=sf Luce=sf",
      "FC {T}|AS {T}|Olympique {T}|Stade {T}|SC {T}|US {T}|Racing Club {T}|En Avant {T}|AJ {T}|{T} FC", 0, kMixed);
  add("belgian", Plus(kFrenchFirst, " Bram Jens Pieter Wout Sander Arne Senne"),
      "Claes Desmet De_Backer De_Clercq Dubois Dupont Goossens Hermans Jacobs Janssens Lambrecht Leclercq Maes "
      "Martens Michiels Peeters Renard Segers Simons Vandamme Van_Acker Verbeke Verhoeven Wouters Willems",
      "Oost Zand Beau=am Mont Hoog Rode Ter Lom Neer", "gem hout lare sart=m mont=m beek bergen dael kerke velde",
      "KV {T}|Sporting {T}|Royal {T}|RFC {T}|KSV {T}|{T} SK|Union {T}", 0, kWestern);
  add("haitian", Plus(kFrenchFirst, " Wilde Duckens Mechack"),
      "Alexandre Augustin Bazile Bellegarde Cadet Célestin Désir Dorsainvil Étienne Fils-Aimé Jean-Baptiste Joseph "
      "Louis Métellus Pierre Saint-Fleur Thélusma Valcin Zéphir ",
      "", "", "", 0, kAfrican);
  // The parts of a surname are tied by underscores, so "van_den_Berg" is drawn as one entry. The
  // short form cuts only the first name: Ruben van den Berg becomes "R. van den Berg", 15
  // characters, and so fits within 16.
  add("dutch",
      " Bart Bas Bram Daan Dirk Floris Freek Gijs Hidde Jan Jasper Jelle Jesse Joep Joost Jorrit Justin Kees "
      "Koen Lars Luuk Maarten Mees Milan Niels Pim Quinten Ruben Rutger Sander Siem Stijn Sven Teun Thijs Tijn Wessel "
      "Wout Youri Levi Ties Jurriën",
      "Bakker Boersma Bosman Brouwer Dekker de_Boer de_Graaf de_Haan de_Vries Dijkstra Hendriks Hoekstra Jansen "
      "Kok Kuipers Meijer Mulder Peters Postma Prins Terpstra van_Beek van_Dam van_den_Berg van_der_Meer "
      " van_Leeuwen Veenstra Visser Vos Wijnberg Zijlstra Koster Hoogland Timmer",
      "Zand Veen Hoog Nieuw Oost West Noord Berg Brug Dal Wijk Kerk Molen Riet Water Linde Zwart Stroom Blauw",
      "dam wijk veen horst dijk meer burg stad sel berg hout loo laren vliet",
      "FC {T}|{T} Boys|SC {T}|VV {T}|Sparta {T}|Fortuna {T}|{T} '08|SV {T}|Quick {T}", 0, kNorthern);
  // "{T}spor" has no blank after the town, so the ending grows onto it: "Taş" and "köy" make
  // Taşköy, and the club is Taşköyspor. The blank in "{T} Belediyespor" matters just as much,
  // since ClubName copies the rest of the form as it stands.
  add("turkish",
      "Ahmet Ali Alper Arda Barış Batuhan Berk Burak Can Cem Cenk Çağrı Deniz Doğan Emre Enes Eren Erkan Furkan Gökhan "
      "Hakan Halil Hasan İrfan Kaan Kerem Mert Murat Mustafa Oğuz Okan Onur Orhan Ozan Ömer Selçuk Serdar Sinan "
      "Tolga Tuncay Uğur Umut Volkan Yasin Yiğit Yusuf Zeki",
      "Acar Akın Aksoy Altun Aslan Avcı Bayram Bozkurt Doğan Duman Erdem Erdoğmuş "
      "Ergin Eroğlu Güneş Işık Kahraman Kaplan Kara Keskin Korkmaz Kurt Özkan Öztürk Polat "
      "Sarı Şahin Tekin Temiz Toprak Uysal Yalçın Yavuz Yıldız Yurt Zengin",
      "Kara Ak Yeni Eski Göl Dere Kızıl Bayır Taş Çam Ilıca Sarı Kum Gök Ulu Ova Bal Yaz",
      "köy dere tepe pınar ova kaya su yurt hisar ören bağ çay alan kent",
      "{T}spor|{T} Belediyespor|{T} FK|{T} Gençlik|{T} İdman Yurdu|{T} Gücü|{T} SK", 0, kSouthern);
  constexpr std::string_view russianFirst =
      "Aleksandr Aleksei Anatoli Anton Artyom Boris Daniil Denis Dmitri Egor Fyodor Gleb Igor Ilya Ivan Kirill "
      "Konstantin Lev Maksim Matvei Mikhail Nikita Nikolai Oleg Pavel Roman Ruslan Semyon Sergei Stanislav Stepan "
      "Timur Vadim Valeri Vasili Viktor Vladimir Vladislav Yaroslav Yuri Zakhar";
  // The tail "ozersk" shows both rules of joining. After "Belo" the double o is written once,
  // which gives Belozersk; after "Ozer" Town yields nothing, since the head begins with the tail's
  // first three letters.
  add("russian", russianFirst,
      "Abramov Antonov Belov Bogdanov Bykov Chernov Davydov Efimov Filatov Gavrilov Gorbunov Gusev Ignatov "
      " Kiselev Klimov Komarov Kotov Kuzmin Lebedev Makarov Mironov Nazarov Orlov Pavlov "
      "Polyakov Romanov Savin Sokolov Stepanov Tarasov Ustinov Vasilyev Vlasov Volkov Voronin Zaitsev "
      "Zhukov Zuev Baranov Blinov Dorofeev Frolov Gromov Lapin Morozov",
      "Krasno Belo Novo Staro Zeleno Ozer Sosno Bereza Lesno Volgo Rechno Gorno Dubro Svetlo Yasno",
      "gorsk yarsk grad polye vodsk sk ozersk lesye mirsk borsk dolsk",
      "FC {T}|Dinamo {T}|Torpedo {T}|Lokomotiv {T}|Spartak {T}|Neftekhimik {T}|Metallurg {T}|Avangard {T}|Khimik {T}",
      0, kEastern);
  add("ukrainian", Plus(russianFirst, " Andriy Bohdan Mykola Oleksandr Taras Vitaliy Yevhen"),
      "Bondarenko Boyko Dovbenko Hnatyuk Hrytsenko Kravchenko Lysenko Melnyk Moroz Oliynyk Pavlenko "
      "Petrenko Savchenko Shevchuk Tkachenko Vasylenko Marchenko Klymenko",
      "", "", "", 0, kEastern);
  // Several pieces stand in both lists, such as Shima and shima or Kawa and kawa. That is no
  // trouble, as Town compares in small letters and turns down a piece paired with itself, while
  // Shima can still go with "mura".
  add("japanese",
      "Akira Daichi Daiki Haruto Hayato Hiroki Hiroshi Hiroto Kaito Kenji Kenta Koki Kota Masato Naoki Ren Riku Ryo "
      "Ryota Ryusei Shota Shun Sota Takumi Taiga Taiki Takeshi Tatsuya Tomoya Yamato Yuki Yusuke Yuto Kazuki Sho "
      "Itsuki "
      "Minato Soma Keita Genki",
      "Aoki Endo Fujii Fukuda Goto Hara Hasegawa Hayashi Ikeda Inoue Ishii Kaneko Kato Kikuchi Kimura "
      "Kondo Matsuda Miura Mori Murakami Nakajima Nakamura Nishimura Okada Ono Sakamoto Sato Shimizu "
      "Sugiyama Suzuki Takahashi Takeuchi Tanaka Ueda Watanabe Yamada Yamaguchi Yamamoto Yoshida Hirano Imai Noguchi",
      "Kawa Yama Taka Hana Mori Shima Naka Ishi Aki Kita Minami Hoshi Matsu Sakura Tsuru Aoba Kaze Nishi",
      "saki hara mura shima kawa oka zawa moto yama da no ura hama gaya",
      "{T} FC|FC {T}|{T} United|{T} SC|Sporting {T}|{T} Athletic", 0, kEastAsian);
  // First names keep their hyphen and count as one word, because the short form is split at blanks
  // only: Ji-ho Kim becomes "J. Kim". Written with a blank or an underscore, the second half would
  // end up in the short form beside the surname.
  add("korean",
      " Ji-ho Jun-seo Do-yoon Ye-jun Si-woo Ha-jun Joo-won Sang-min "
      "Jae-won Sung-jin Young-jae Woo-jin Chan-young Dae-sung Hyun-jun Yoon-seo Tae-hoon "
      "Gun-woo Jae-hyun Eun-seok",
      "Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Oh Seo Shin Kwon Hwang Ahn Song Jeon Hong Yoo Ko Moon Yang "
      "Bae "
      "Baek Heo Nam Noh Ha Kwak Sung Cha Joo Woo Min Ryu Na Jin",
      "Cheong Hae Seo Dong Nam Jin Han Yeong Song Mok Sin Pyeong Ok Bong Gyeol Dal",
      "ju won cheon po dong gu ryeong yang chang gok san", "{T} FC|{T} United|{T} Citizen|FC {T}|{T} City", 0,
      kEastAsian);
  // Names can become long here, with two full words for a town. "Persatuan " takes ten characters
  // and Tanjung Permai 14, which makes exactly 24, the most a club may have.
  add("indonesian",
      "Adi Agus Ahmad Andi Arif Bagus Bambang Budi Dedi Dimas Eko Fajar Fikri Hendra Ilham Irfan Joko Rizki Rizky "
      "Sandi "
      "Taufik Teguh Wahyu Yoga Yudha Zulfikar Arkan Dwi Gilang Pratama Rachmat",
      "Pratama Saputra Wijaya Kurniawan Santoso Setiawan Nugroho Susanto Gunawan Firmansyah Maulana "
      " Syahputra Permana Wibowo Siregar Nainggolan Simanjuntak Lubis Harahap Sitompul Pardede Hutapea Tampubolon "
      "Purnomo Suryadi Kusuma Hartono",
      "Suka Tanjung Muara Banjar Karang Sungai Kota Bukit Pasir Rawa Teluk Lembah Gunung",
      "_Jaya _Baru sari mulya _Indah rejo wangi _Raya _Permai _Asri",
      "PS {T}|{T} FC|Putra {T}|Bintang {T}|Persatuan {T}|{T} United", 0, kEastAsian);
  add("malay",
      "Adam Afiq Aidil Amirul Arif Azlan Danial Faiz Fazrul Hafiz Haziq Irfan Khairul Nazmi Shahrul "
      "Syahmi Zaquan Zulkifli Ridzuan Hakimi Luqman",
      "Abdullah Ahmad Aziz Hamid Hassan Ismail Jamil Kamal Mahmud Nasir Rahman Rashid Salleh Yusof Zainal Latif "
      "Mokhtar Osman Sulaiman",
      "", "", "", 0, kSouthAsian);
  add("thai",
      "Anan Arthit Chakrit Ekachai Kritsada Nattapong Pansa Peerapat Sarach Supachai Thanawat "
      " Weerathep Wichan Yotsakorn Korrakot Narubadin Suphanat Thitipan Worachit",
      "Boonmee Chaiyaphum Jaidee Kaewkham Kongsri Meesuk Nakprasert Phromma Rattana Saengthong Srisuk Suksawat "
      "Thongdee Wongsakul Yodsak Pongsri Charoen Intharat",
      "", "", "", 0, kEastAsian);
  // Hoang is both a first name and a surname in this pool. PersonName skips a draw in which the
  // two are equal, so nobody is called Hoang Hoang, though the draw still counts as an attempt.
  add("vietnamese",
      "Anh Bao Binh Cuong Dat Duc Dung Hai Hieu Hoang Huy Khanh Khoa Linh Long Minh Nam Phong Phuc Quan Quang Son Tai "
      "Thang Thanh Toan Trong Tuan Vinh Viet",
      "Nguyen Tran Le Pham Hoang Phan Vu Vo Dang Bui Do Ho Ngo Duong Ly Dinh Mai Trinh Truong Luong", "", "", "", 0,
      kEastAsian);
  // Each head ends in an underscore and each tail starts with a capital, so a town always has two
  // words, as in Wadi Safa. Surnames keep their hyphen as a single word, and even Al-Muhannadi
  // fits the short form: with the initial it has 15 characters.
  add("arabic", kArabicFirst,
      "Al-Amri Al-Anazi Al-Dosari Al-Ghamdi Al-Harbi Al-Khaldi Al-Mutairi Al-Nemer Al-Obaidi "
      " Al-Rashidi Al-Saadi Al-Shammari Al-Subaie Al-Tamimi Al-Yami Al-Zahrani Haddad Hamdan Khoury Mansour "
      "Nasser Qasim Saleh Sultan Yassin Al-Hajri Al-Kuwari Al-Marri Al-Muhannadi Bakr Darwish Fayez",
      "Wadi_ Ras_ Umm_ Jabal_ Bir_ Khor_ Ain_ Rawdat_ Dar_",
      "Safa Nakhil Zahra Qamar Rimal Salam Sahil Noor Badiya Jazira Waha Manar Dalia",
      "{T} Club|{T} SC|{T} FC|Nadi {T}|{T} Sporting", 0, kArab);
  add("persian",
      "Ali Amir Arash Babak Behnam Dariush Ehsan Farhad Hamed Hossein Kaveh Kian Mahdi Majid Masoud Milad Mohsen Nima "
      "Omid Payam Pejman Reza Saeed Saman Shahab Vahid Yasin",
      "Abbasi Ahmadi Bagheri Farahani Ghasemi Jafari Moradi Najafi Nazari Rahimi "
      "Rezaei Sadeghi Salehi Shirazi Tehrani Zamani Kazemi Heydari Rostami",
      "", "", "", 0, kArab);
  add("uzbek",
      "Abbos Akmal Aziz Bekzod Dilshod Doston Eldor Farrukh Jasur Jaloliddin Khojimat Odil Otabek Rustam Sardor "
      "Sherzod "
      "Timur Ulugbek Zafar Shukhrat Oston",
      "Abdullaev Alimov Ergashev Hamrobekov Ismoilov Karimov Mirzaev Nasriddinov Rakhimov Saidov Sharipov "
      "Tursunov Usmonov Yusupov Zakirov Nematov",
      "", "", "", 0, kEastern);
  add("maghreb", kMaghrebFirst,
      " Belkacem Benali Bennani Bouazza Chafik Dahmani El-Amrani El-Idrissi "
      " Hadjadj Khalfi Lahlou Mansouri Mekki Ouahbi Rahmouni Saïdi "
      "Taoufik Touati Yahiaoui Zerrouki Bouhaddi Cherif Laaroussi Meziane Sabri Tazi",
      "", "", "", 0, kNorthAfrican);
  // First names and looks are chosen apart from each other: this pool takes the same first names
  // as "arabic", but other surnames and other weights.
  add("egyptian", kArabicFirst,
      "Abdelaziz Abdelghani Ashour Badawi Kamal Mohsen Nabil "
      "Ragab Ramadan Sabry Shawky Soliman Tawfik Zaki Hassanein Gamal Farouk Hosny ",
      "", "", "", 0, kNorthAfrican);
  add("nigerian", kAngloAfricanFirst,
      "Adebayo Adeyemi Afolabi Agbaje Ajayi Akinola Alabi Anichebe Balogun Chukwu Ezeh Igwe Ihekwe Nwachukwu "
      "Nwosu Obiora Ogbonna Okonkwo Okoro Oladipo Olaniyan Onyeka Osagie Uzoma Williams ",
      "", "", "", 0, kAfrican);
  add("ghanaian", Plus(kAngloAfricanFirst, " Kwame Kofi Kwesi Yaw Kojo Kwabena Kwaku"),
      "Acheampong Addo Amankwah Amoah Ampofo Asante Boakye Danso Gyamfi "
      "Kyei Mensah Nkansah Nyarko Ofori Opoku Osei Owusu Quaye Sarpong Tetteh Darko",
      "", "", "", 0, kAfrican);
  add("senegalese", kFrancoAfricanFirst,
      "Badji Ba Diagne Diatta Dieng Faye Fall Gassama Mbaye Ndao "
      "Ndiaye Ndour Niang Seck Sy Thiam ",
      "", "", "", 0, kAfrican);
  add("ivorian", Plus(kFrancoAfricanFirst, " Yao Koffi Kouassi"),
      "Aké Diomandé Gnagnon Kacou Kouadio Ouattara "
      " Soumahoro Yapi Agnimel Dago",
      "", "", "", 0, kAfrican);
  add("cameroonian", Plus(kFrancoAfricanFirst, " Jean-Marie Nicolas Clinton Bryan"),
      "Abena Ateba Bekono Etoundi Ndip "
      " Nlend Ondoa Tchami Wooh ",
      "", "", "", 0, kAfrican);
  add("malian", kFrancoAfricanFirst,
      " Cissoko Diakité Dicko Maïga "
      "Samaké Sylla Tounkara ",
      "", "", "", 0, kAfrican);
  add("congolese", Plus(kFrancoAfricanFirst, " Cédric Chancel Gaël Meschak"),
      " Ilunga Kabangu Mabiala Makusu Mpoku Mukoko "
      "Ngonda Nsakala Tshibola Tshimanga ",
      "", "", "", 0, kAfrican);
  // Words keeps repeated entries. Hervé is in the shared list and again among the names added
  // here, so it stands twice in this pool's first names.
  add("burkinabe", Plus(kFrancoAfricanFirst, " Bertrand Hervé Steeve"),
      "Bandé Bayala Dayo Guira Kambou Koanda Kouanda Nakoulma Ouédraogo Sawadogo Tapsoba Zongo "
      "Compaoré Sanou Zoungrana",
      "", "", "", 0, kAfrican);
  // Sylla is a surname here and in the "malian" pool, which has the same first names. Both pools
  // can therefore draw the same full name, and the set of people in NameMaker, which covers all
  // pools, lets it through once.
  add("guinean", kFrancoAfricanFirst,
      "Bah Baldé Bangoura Condé Guilavogui Kaba Kanté Soumah Sylla "
      " Yattara ",
      "", "", "", 0, kAfrican);
  add("gabonese", Plus(kFrancoAfricanFirst, " Denis Guélor Lloyd"),
      "Allogo Mabicka Madinda Meyé Moubamba Mouandza Obiang Obame Oyono "
      " Yacouya Nguema",
      "", "", "", 0, kAfrican);
  add("beninese", Plus(kFrancoAfricanFirst, " Steve Jodel Sessi"),
      "Adénon Agbessi Akakpo Assogba Gbaguidi Hounkpè Houssou Kiki Olaitan Tchalla Verdon "
      "Zinsou Adjagba Ahouandjinou Dossa",
      "", "", "", 0, kAfrican);
  add("southafrican",
      "Andile Bongani Dumisani Katlego Kagiso Lebogang Lungile Mandla Mthokozisi Nkosinathi Sibusiso Sifiso Siyabonga "
      "Sipho Themba Thabo Thulani Vuyo Zakhele Teboho Percy ",
      "Dlamini Khumalo Mabaso Mahlangu Mkhize Molefe Mthembu Ngcobo Nkosi Ntuli Sithole Zulu "
      "Mathebula Maluleke Mofokeng Shabalala Xulu Hlongwane",
      "", "", "", 0, kAfrican);
  // The lists set a ceiling on how many people a pool can name. Here 17 first names and ten
  // surnames give at most 170, with no second surnames to widen it. As the used ones pile up, more
  // draws fail, and PersonName throws after 400 failures in a row, so lengthen the lists before
  // asking for more people.
  add("zambian",
      "Brian Clatous Emmanuel Enock Fashion Gift Kelvin Lameck Lubambo Moses Rodrick Stoppila Tandi Youssouf "
      "Chisamba Kings Benson",
      " Chanda Chileshe Chisenga Mbewe Mulenga Musonda Mwansa Phiri "
      "Tembo Zulu",
      "", "", "", 0, kAfrican);
  add("kenyan",
      "Amos Brian Collins Dennis Duncan Eric Francis Johanna Kenneth Michael Masoud Ovella Patrick Timothy Victor "
      "Wesley Erick Clifton",
      "Achieng Kibet Kiprono Macharia Mugo Mwangi Njoroge Odhiambo Omondi Owino "
      "Were Kamau Nyamweya",
      "", "", "", 0, kAfrican);
  add("ugandan",
      "Allan Bevis Derrick Emmanuel Fahad Farouk Godfrey Isaac Joseph Khalid Milton Moses Murushid Nicholas Ronald "
      "Steven Tony Aziz",
      " Byaruhanga Kaddu Kagimu Kasule Kizito Lwanga Mayanja Mutebi Mukasa Nsubuga Ssekajugo "
      "Ssemakula Wasswa ",
      "", "", "", 0, kAfrican);
  // Shared by the three pools that follow, so a change shows in all of them. The views point at
  // string literals, which last as long as the program, so they can be passed on freely.
  constexpr std::string_view nordicFirst =
      "Anders Axel Emil Erik Filip Frederik Gustav Henrik Isak Jakob Jesper Jonas Kasper Lars Linus Magnus Mathias "
      "Mads "
      "Mikkel Nils Oscar Rasmus Sebastian Simon Tobias Viktor William Anton Oliver Elias Hugo Albin";
  add("danish", nordicFirst,
      "Andersen Bach Bertelsen Frandsen Hansen Holm Jacobsen Juhl "
      " Lund Madsen Mortensen Nielsen Nørgaard Pedersen Rasmussen Skov Sørensen Thomsen ",
      "Hol Ny Sønder Vester Øster Lund Skov Strand Bro Kirke Fjord Hede Sø",
      "by strup lev sted rup holm bæk købing gaard vig", "{T} BK|{T} IF|FC {T}|{T} Boldklub|AB {T}", 0, kNorthern);
  // Join compares single bytes, which suits these letters: "Strand" and "dal" share a d and give
  // Strandal, while the last byte of "Sjö" can never equal the first byte of a tail, so nothing is
  // cut from the tail after it.
  add("swedish", nordicFirst,
      "Andersson Berg Berglund Björk Dahlberg Ekström Gustafsson Hedlund Holmberg Isaksson Johansson "
      " Lindberg Lindqvist Lundgren Magnusson Nordin Nyström Olsson Persson Sandberg Sjöberg Strand "
      " Wallin Åberg",
      "Sjö Berg Lund Ny Ek Björk Strand Hög Vall Äng Bro Fors Hed Lind Sand Skog Sten",
      "by köping stad holm vik berg näs dal hamn sund torp", "{T} IF|IFK {T}|{T} BK|IK {T}|{T} FF|GIF {T}|{T} SK", 0,
      kNorthern);
  add("norwegian", Plus(nordicFirst, " Sander Sindre Håkon Even Ola"),
      "Aas Bakke Dahl Eide Fjeld Haugen Hauge Holm Johnsen Kristiansen Moen Nygaard Pettersen Rønning "
      "Solberg Strand Sæther Thorsen Tveit Vik Wold Østby",
      "", "", "", 0, kNorthern);
  add("finnish",
      "Aapo Eero Elias Juho Jukka Kaapo Lauri Leo Mikael Niko Onni Otto Pyry Rasmus Robin Sami Teemu Tuomas Urho "
      "Väinö Ville Joni Jere",
      "Heikkinen Hyvönen Jokinen Kallio Koivisto Korhonen Laine Lehtonen Leinonen Mäkinen Nieminen Niskanen "
      "Ojala Rantanen Salo Toivonen Virtanen ",
      "", "", "", 0, kNorthern);
  add("icelandic",
      "Aron Arnór Birkir Bjarki Davíð Einar Gunnar Hannes Hörður Ísak Jóhann Kári Ragnar Rúnar Sverrir Viðar "
      "Þórir Alfreð Hólmar Jón Arnar",
      "Arnarson Birgisson Einarsson Haraldsson Jónsson "
      " Pálsson Sveinsson Þórsson Björnsson Hallgrímsson",
      "", "", "", 0, kNorthern);
  // The short form takes the initial through Utf8::First, so Łukasz Baran is meant to give "Ł.
  // Baran". All the lists are handled as UTF-8, so keep this source file in that encoding when
  // editing it.
  add("polish",
      "Adam Bartosz Damian Dawid Filip Grzegorz Hubert Jakub Jan Kacper Kamil Karol Krystian Łukasz Maciej Marcin "
      "Mateusz Michał Oskar Patryk Paweł Piotr Przemysław Rafał Sebastian Szymon Tomasz Wojciech",
      "Baran Bielski Chmiel Dąbrowski Gajewski Górski Jankowski Kaczmarek Kalinowski Kowalczyk Krawczyk "
      "Lis Majewski Mazur Michalski Nowakowski Olszewski Pawlak Sadowski Sikora Sobczak Stępień Szczepański Walczak "
      "Wieczorek Wróbel Zając",
      "", "", "", 0, kEastern);
  // Marek is in both lists, as a first name and as a surname; the draw that pairs it with itself
  // is passed over by PersonName.
  add("czech",
      "Adam Aleš David Dominik Filip Jakub Jan Jaroslav Jiří Josef Karel Lukáš Marek Martin Matěj Michal Ondřej Patrik "
      "Pavel Petr Radek Roman Tomáš Václav Vojtěch Zdeněk",
      "Bartoš Beneš Čermák Dvořák Hájek Holub Horák Jelínek Král Krejčí Kučera Marek Novotný Pokorný "
      "Procházka Růžička Sedláček Svoboda Urban Veselý Zeman Šimek",
      "", "", "", 0, kEastern);
  add("slovak",
      "Adam Boris Dávid Dominik Erik Filip Ivan Jakub Ján Juraj Kristián Lukáš Marek Matúš Michal Miroslav Ondrej "
      "Patrik Peter Róbert Samuel Šimon Tomáš",
      "Baláž Bednár Dudáš Gregor Hlavatý Horváth Hudák Kováč Kráľ Lukáč Mikuš Molnár Oravec Polák Rusnák Šimko "
      " Urban Zelenák Hrubý",
      "", "", "", 0, kEastern);
  add("croatian",
      "Ante Antonio Borna Bruno Dario Domagoj Dominik Filip Hrvoje Ivan Ivica Josip Karlo Kristijan Lovro Luka "
      "Mario Marko Mateo Matej Nikola Petar Stjepan Tomislav Toni Vedran",
      "Babić Bašić Blažević Bošnjak Dragić Grgić Horvat Knežević Lončar Lovrić Marić Matić "
      "Novak Pavić Perković Radić Tomić Vidović Vuković Zovko Žužul",
      "", "", "", 0, kEastern);
  add("serbian",
      "Aleksandar Andrija Bogdan Branko Dejan Dragan Dušan Filip Goran Ivan Lazar Luka Marko Milan Miloš Mladen "
      "Nemanja "
      "Nikola Ognjen Petar Radoš Srđan Stefan Strahinja Uroš Veljko Vukašin",
      "Antić Babović Cvetković Lazić "
      "Nikolić Pantić Petrović Popović Simić Todorović Vasić ",
      "", "", "", 0, kEastern);
  // In this pool the short form sets the limit, not the 28 characters of a full name. The longest
  // first name, Konstantinos, with a surname of 13 letters makes 26.
  add("greek",
      "Alexandros Anastasios Andreas Antonis Apostolos Christos Dimitris Evangelos Georgios Giannis Ilias Konstantinos "
      "Kostas Lazaros Manolis Michalis Nikos Panagiotis Pavlos Petros Spyros Stelios Thanasis Vasilis Yiannis",
      "Alexiou Anagnostou Angelopoulos Christodoulou Dimitriou Georgiou Ioannidis Kalogeropoulos Karagiannis "
      "Konstantinou Kyriakou Makris Michailidis Nikolaidis Oikonomou Papadakis Petridis Spyropoulos "
      "Stavropoulos Theodorou Tsakiris Vlachos Zervas Lazaridis",
      "Kala Argo Lefko Melo Thermo Pyrgo Kasto Limno Dafno Elato Kria Asterio",
      "poli kastro chori nisi lithos mari ria vouni pigi lakka",
      "{T} FC|AO {T}|PAS {T}|Asteras {T}|Atromitos {T}|Ionikos {T}|Apollon {T}", 0, kSouthern);
  add("romanian",
      "Adrian Alexandru Andrei Bogdan Cătălin Ciprian Claudiu Cosmin Cristian Daniel Dragoș Florin Gabriel George "
      "Ionuț "
      "Iulian Marius Mihai Nicolae Ovidiu Răzvan Sorin Ștefan Valentin Vlad",
      "Albu Anghel Bălan Barbu Constantin Dinu Dobre Dragomir Dumitru Florea Gheorghe Ionescu Lazăr Manole "
      " Moldovan Munteanu Neagu Nistor Oprea Pavel Popa Stoica Toma Voicu Zamfir",
      "", "", "", 0, kEastern);
  add("hungarian",
      "Ádám Attila Balázs Bence Dániel Dávid Dominik Gábor Gergő Kristóf László Levente Máté Márton Milán Norbert "
      "Péter "
      "Roland Tamás Zoltán Zsolt Barnabás Botond",
      " Bíró Farkas Fekete Fodor Hegedűs Horváth Kiss Kovács Lakatos Lengyel Mészáros Molnár Németh "
      "Oláh Papp Szabó Takács Vincze",
      "", "", "", 0, kEastern);
  add("bulgarian",
      "Aleksandar Andrey Atanas Bozhidar Dimitar Georgi Hristo Ilian Ivaylo Kiril Martin Nikolay Petar Plamen Radoslav "
      "Spas Stanislav Stefan Svetoslav Todor Valentin Vasil Yordan Zdravko",
      "Angelov Bozhinov Dimitrov Georgiev Hristov Ivanov Kolev Marinov Nedelchev Nikolov "
      "Petkov Stoyanov Vasilev Yankov Zhelev",
      "", "", "", 0, kEastern);
  // A surname of 13 letters is the longest that works, because the initial, the full stop and the
  // blank add three and the short form may have 16. Mchedlishvili and Javakhishvili reach that
  // exactly. For a longer one Fitted returns an empty name, which Accept refuses, so the draw is
  // lost.
  add("georgian",
      "Giorgi Levan Otar Zurab Davit Nika Luka Saba Irakli Lasha Giga Guram Tornike Vakhtang Beka Sandro Lado Gela "
      "Temur Mamuka Nodar Revaz Shota Archil Zaza",
      "Beridze Kapanadze Gelashvili Maisuradze Giorgadze Lomidze Tsiklauri Bolkvadze Nozadze Abashidze Mgeladze "
      "Chikovani Javakhishvili Dolidze Khutsishvili Meladze Tabagari Shonia Gogua Japaridze Mchedlishvili Gabunia "
      "Kharaishvili Bakradze Tsintsadze Natsvlishvili Abuladze",
      "", "", "", 0, kEastern);
  return pools;
}

}  // namespace

// The id has to match exactly, small letters included. An unknown one gives a null pointer, which
// the caller must test for. Otherwise the pointer stays valid until the program ends, since the
// map is const and is never rebuilt; the caller does not own it.
const NamePool* NamePools::Find(std::string_view id) {
  // The lists are cut up once, on the first call, and C++ makes other threads wait until that is
  // done. Build copies from the look sets above, which are globals filled at start-up, so call
  // Find from main onwards and not while another source file's globals are being set up.
  static const auto pools = Build();
  auto it = pools.find(id);
  return it == pools.end() ? nullptr : &it->second;
}
